#pragma once

#include <sndfile.hh>

#include <filesystem>
#include <vector>

/// Streams one sound file to the device, a little at a time, so that even a long track starts without a stall.
class Voice {
public:
    Voice(const std::filesystem::path& file, double startSeconds, float pitch, float gain);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Keeps the device fed. Call it every frame.
    void Update(float gain);

    double Seconds() const;
    bool Finished() const { return exhausted && queued.empty(); }

private:
    struct Chunk {
        unsigned buffer;
        sf_count_t frames;
    };

    void DropPlayedChunks();
    void QueueChunk();

    SndfileHandle sound;
    unsigned source = 0;
    std::vector<Chunk> queued;
    sf_count_t firstQueuedFrame = 0;
    bool fadeIn = false;
    bool exhausted = false;
};
