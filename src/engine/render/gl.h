#pragma once

// Thin owners of OpenGL ES 3.0 objects. For the engine's .cpp files only: no public header includes this one.
//
// Between passes the state is plain: no blending, culling, scissor, depth or stencil test; every write mask on;
// texture unit 0 active. Whoever changes it calls ResetState when done.

#include <epoxy/gl.h>

#include <span>
#include <string_view>
#include <utility>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// Owns one OpenGL name. Dropping it only queues the deletion, so it is safe on any thread and at exit.
class Name {
public:
    explicit Name(Kind kind);
    Name(Name&& other) noexcept : _kind(other._kind), _id(std::exchange(other._id, 0)) {}
    Name& operator=(Name&& other) noexcept;
    ~Name();

    GLuint id() const { return _id; }

private:
    Kind _kind;
    GLuint _id = 0;
};

/// Deletes the names that were dropped since the last call.
void CollectGarbage();
void ResetState();
/// A place in the bound buffer, in the pointer form that the calls taking one want.
const void* BufferOffset(size_t bytes);

/// The sources get "#version 300 es", high precision and `defines` put before them. Throws when they do not build.
class Program {
public:
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});

    void Use() const { glUseProgram(_name.id()); }
    /// These set a uniform of the program in use; one that it lacks is passed over.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, Color value) const { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(const char* uniform, const Mat4& value) const;
    void Set(const char* uniform, std::span<const Vec4> values) const;

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(_name.id(), uniform); }

    Name _name{Kind::Program};
};

class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : _target(target) {}

    void Bind() const { glBindBuffer(_target, _name.id()); }
    /// Binds the buffer and replaces what it holds with the items of a vector, array or span.
    template <class Items>
    void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) const {
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items), usage);
    }

private:
    Name _name{Kind::Buffer};
    GLenum _target;
};

class VertexArray {
public:
    void Bind() const { glBindVertexArray(_name.id()); }

private:
    Name _name{Kind::VertexArray};
};

/// Feeds an attribute of the bound vertex array from the bound buffer. Integer types arrive normalised.
/// A `divisor` of 1 advances it per instance.
void SetAttribute(int location, int count, GLenum type, size_t stride, size_t offset, int divisor = 0);

/// Filtered linearly and clamped at its edges. `format` is GL_RGBA8 or GL_R8.
class Texture {
public:
    explicit Texture(Size size, GLenum format = GL_RGBA8, const void* pixels = nullptr);

    void Bind(int unit = 0) const;
    /// Replaces a rectangle with tightly packed rows.
    void Update(Size corner, Size size, const void* pixels) const;
    void GenerateMipmaps() const;

    GLuint id() const { return _name.id(); }
    Size size() const { return _size; }

private:
    Name _name{Kind::Texture};
    Size _size;
    GLenum _channels;
};

/// Something to draw on, with 24 bits of depth and 8 of stencil.
class Framebuffer {
public:
    /// With `samples` above 0 it is multisampled.
    explicit Framebuffer(Size size, int samples = 0);
    /// Draws into the texture, which must outlive it. This kind has colour only.
    explicit Framebuffer(const Texture& texture);

    /// Also sets the viewport.
    void Bind() const;
    /// Copies the colour, resolving samples, to a framebuffer of the same size; 0 is the window's.
    void CopyTo(GLuint framebuffer) const;
    /// Not of a multisampled one.
    Bitmap Read() const;

    GLuint id() const { return _name.id(); }
    Size size() const { return _size; }

private:
    Name _name{Kind::Framebuffer};
    Name _color{Kind::Renderbuffer};
    Name _depthStencil{Kind::Renderbuffer};
    Size _size;
};

}  // namespace engine::gl
