#pragma once

#include "platform/content/DataNode.h"

class Object;

/// An object as its files describe it, once bases are merged in and variables filled in.
struct Blueprint {
    std::string_view name;
    DataNode fields; ///< Its pose, its switches and its components.
    std::vector<Blueprint> children;
    std::vector<const std::string*> files; ///< Those whose top object this is.

    // Known once it is built
    const Blueprint* parent = nullptr;
    Object* object = nullptr;

    /// The object that "$" means in the file in which that value was written.
    Object& TopOfFile(const DataNode& value) const;
};

/// Reads a template's file with all that it derives from and nests, and builds its inert objects.
Object& BuildTemplate(std::string_view path);

/// Resolves "$hand" or "$arm/hand": each name is that of the nearest descendant, at any depth. Fails at `source`.
Object& FindByName(Object& top, std::string_view names, const DataNode& source);
