#pragma once

#include "platform/ui/Bitmap.h"

#include <map>
#include <memory>
#include <string>

class Camera;
class DataReader;
struct DataNode;

/// A picture for a shader to sample, texel by texel and repeating; or none.
struct PostTexture {
    std::shared_ptr<const Bitmap> bitmap;

    void ReadData(const DataNode& node, DataReader& reader);

    explicit operator bool() const { return bitmap != nullptr; }
};

/// Values for the uniforms of one shader.
struct PropertySheet {
    std::string shader; ///< Its file is content/Shaders/NAME.frag.
    std::map<std::string, Vec4> vectors;
    std::map<std::string, PostTexture> textures;

    void SetVector(const std::string& name, const Vec4& value) { vectors[name] = value; }
    void SetColor(const std::string& name, const Color& value) { vectors[name] = {value.r, value.g, value.b, value.a}; }
    void SetTexture(const std::string& name, const PostTexture& value) { textures[name] = value; }
};

/// Takes down what the effects of one frame ask for. The renderer carries it out afterwards.
class PostContext {
public:
    struct Blit {
        PropertySheet sheet;
        int pass = 0; ///< The shader sees it as the macro PASS.
    };

    const Camera& camera;

    explicit PostContext(const Camera& camera) : camera(camera) {}

    PropertySheet& Sheet(const std::string& shader)
    {
        return sheets.try_emplace(shader, PropertySheet{shader}).first->second;
    }

    /// Draws the picture so far through the sheet's shader, which reads it as `_MainTex`, into the next one.
    void BlitFullScreen(const PropertySheet& sheet, int pass) { blits.push_back({sheet, pass}); }

    const std::vector<Blit>& Blits() const { return blits; }

private:
    std::map<std::string, PropertySheet> sheets;
    std::vector<Blit> blits;
};
