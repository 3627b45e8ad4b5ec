/*
 * Looks each name up in the keyring at most once and answers later reads from a map in memory,
 * which a store updates before the keyring. The first keyring error turns the keyring off for the
 * rest of the object's life; from then on the map alone holds the secrets.
 */
#include "platform/storage/Credentials.h"

#include "platform/scene/Log.h"

#include <libsecret/secret.h>

namespace {

const SecretSchema schema{"game.cinderwake.Secret",
                          SECRET_SCHEMA_NONE,
                          {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

} // namespace

// The canonical path gives one folder one profile however it is spelled. It throws when the folder
// does not exist, so the folder has to be made first.
Credentials::Credentials(const std::filesystem::path& dataFolder, bool useKeyring)
    : profile(std::filesystem::canonical(dataFolder)), useKeyring(useKeyring)
{
}

std::string Credentials::Read(const std::string& name)
{
    const auto [entry, isNew] = known.try_emplace(name);
    if (isNew && useKeyring) {
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(&schema, nullptr, &error, "profile", profile.c_str(), "name",
                                                    name.c_str(), nullptr);
        // A lookup that fails or finds nothing is remembered as empty, so it is not repeated.
        entry->second = secret ? secret : "";
        secret_password_free(secret);
        GiveUpOn(error);
    }
    return entry->second;
}

void Credentials::Store(const std::string& name, const std::string& secret)
{
    // The read fills the map first, so storing an unchanged secret writes nothing to the keyring.
    if (Read(name) == secret)
        return;
    known[name] = secret;
    if (!useKeyring)
        return;

    GError* error = nullptr;
    // Empty stands for no secret, so the keyring entry is removed instead of being kept empty.
    if (secret.empty())
        secret_password_clear_sync(&schema, nullptr, &error, "profile", profile.c_str(), "name", name.c_str(), nullptr);
    else
        secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, ("Cinderwake: " + name).c_str(), secret.c_str(),
                                   nullptr, &error, "profile", profile.c_str(), "name", name.c_str(), nullptr);
    GiveUpOn(error);
}

void Credentials::Delete(const std::string& name)
{
    Store(name, "");
}

void Credentials::GiveUpOn(GError* error)
{
    if (!error)
        return;
    Log::Warning("No keyring ({}); a cloud password is remembered only until the game quits.", error->message);
    g_error_free(error);
    useKeyring = false;
}
