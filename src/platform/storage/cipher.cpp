/*
 * Keeps a random master key in a file and derives two working keys from it, one that seals bytes
 * and one that computes keyed digests. The constructor reads the file or generates a key and tries
 * at once to write it. When that fails the cipher still works for this run, and StoreKey can be
 * called again later. Seal and Unseal share one layout: nonce, ciphertext, tag. The mutex guards
 * only the storing, as the working keys stay the same from construction to destruction.
 */
#include "platform/storage/cipher.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/error.h"
#include "engine/base/folders.h"
#include "engine/base/log.h"
#include "engine/host/application.h"
#include "platform/storage/set_aside.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using MasterKey = std::array<unsigned char, crypto_kdf_KEYBYTES>;

constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// The context and the subkey numbers go into the derivation: changing either gives other keys from
// the same file, and everything sealed before becomes unreadable. The extra byte holds the
// terminating zero.
constexpr char kKeyContext[crypto_kdf_CONTEXTBYTES + 1] = "nebrix01";
enum Subkey : uint64_t { kSealKey = 1, kDigestKey = 2 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

bool ReadKey(const fs::path& file, MasterKey& key) {
    std::ifstream in(file, std::ios::binary);
    // The key must fill the file exactly: a shorter file fails the read, and a longer one still
    // has a byte to peek at.
    return in.read(reinterpret_cast<char*>(key.data()), std::ssize(key)) && in.peek() == EOF;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// The file appears whole or not at all. A file in its place that holds no key is kept aside, never overwritten.
std::error_code WriteKey(const fs::path& file, const MasterKey& key) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // The draft lies in the folder of the key, so that the rename stays within one file system and
    // replaces the name in one step.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);  // For the owner alone.
    std::error_code error;
    // The bytes are synced before the rename: otherwise a crash could leave the final name on a
    // file without its content.
    if (descriptor < 0 || write(descriptor, key.data(), key.size()) != std::ssize(key) || fsync(descriptor) != 0) {
        error = LastError();
    } else if (fs::exists(file, ignored) && !SetAside(file, "it holds no key")) {
        error = std::make_error_code(std::errc::file_exists);
    } else if (rename(draft.c_str(), file.c_str()) != 0) {
        error = LastError();
    }
    if (descriptor >= 0) {
        close(descriptor);
        // After a successful rename the draft's name is gone and this does nothing; after a
        // failure it removes what was left.
        fs::remove(draft, ignored);
    }
    return error;
}

}  // namespace

Cipher::Cipher(const fs::path& keyFile) : _keyFile(keyFile) {
    // A library that is already initialised answers 1, so only a negative result is a failure.
    if (sodium_init() < 0) throw engine::FatalError("The encryption library cannot start");
    MasterKey master;
    if (ReadKey(keyFile, master)) {
        _isKeyStored = true;
    } else {
        crypto_kdf_keygen(master.data());
        // StoreKey writes from this copy, so it must be set first. A failed write isn't fatal
        // here: _isKeyStored stays false.
        _unstoredKey = master;
        StoreKey();
    }
    crypto_kdf_derive_from_key(_sealKey.data(), _sealKey.size(), kSealKey, kKeyContext, master.data());
    crypto_kdf_derive_from_key(_digestKey.data(), _digestKey.size(), kDigestKey, kKeyContext, master.data());
    sodium_memzero(master.data(), master.size());
}

Cipher::~Cipher() {
    sodium_memzero(_unstoredKey.data(), _unstoredKey.size());
    sodium_memzero(_sealKey.data(), _sealKey.size());
    sodium_memzero(_digestKey.data(), _digestKey.size());
}

std::error_code Cipher::StoreKey() {
    const std::scoped_lock lock(_mutex);
    // The copy is zeroed once it is stored. Without this return a second call would set the good
    // key aside and write zeros in its place.
    if (_isKeyStored) return {};
    const std::error_code error = WriteKey(_keyFile, _unstoredKey);
    if (!error) {
        _isKeyStored = true;
        sodium_memzero(_unstoredKey.data(), _unstoredKey.size());
        if (_isFailureLogged) engine::Log::Info("{} is written at last", _keyFile.string());
    } else if (!_isFailureLogged) {
        engine::Log::Error("Cannot write {}: {}", _keyFile.string(), error.message());
        _isFailureLogged = true;
    }
    return error;
}

std::string Cipher::Seal(std::string_view bytes, std::string_view context) const {
    // The nonce takes 24 bytes and the tag 16, so 10 bytes become 50.
    std::string sealed(kNonceSize + bytes.size() + kTagSize, '\0');
    unsigned char* nonce = WritableBytes(sealed);
    randombytes_buf(nonce, kNonceSize);
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, nullptr, Bytes(bytes), bytes.size(), Bytes(context),
                                               context.size(), nullptr, nonce, _sealKey.data());
    return sealed;
}

std::optional<std::string> Cipher::Unseal(std::string_view sealed, std::string_view context) const {
    // A shorter input would make the subtraction below wrap around. Exactly 40 bytes is valid and
    // opens to an empty string.
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    const std::string_view body = sealed.substr(kNonceSize);
    std::string bytes(body.size() - kTagSize, '\0');
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(WritableBytes(bytes), nullptr, nullptr, Bytes(body), body.size(),
                                                   Bytes(context), context.size(), Bytes(sealed),
                                                   _sealKey.data()) != 0) {
        return std::nullopt;
    }
    return bytes;
}

std::string Cipher::Digest(std::string_view text) const {
    // These are 16 raw bytes, not text: they may include zeros, so the length must travel with
    // them.
    std::string digest(crypto_generichash_BYTES_MIN, '\0');
    crypto_generichash(WritableBytes(digest), digest.size(), Bytes(text), text.size(), _digestKey.data(),
                       _digestKey.size());
    return digest;
}

Cipher& SaveCipher() {
    static engine::UntilShutdown<Cipher> cipher;
    return cipher.Get([] { return engine::Folders::saves() / "save.key"; });
}

}  // namespace platform
