/*
 * Creates, fills and binds OpenGL objects. Each object holds a Name, whose destructor only puts
 * the id in a locked queue; CollectGarbage later deletes the queued ids, and must run where the
 * context is current. Binding calls leave their object bound, and several methods here rely on
 * that. Shader failures surface as FatalError with the driver's log.
 */
#include "engine/render/gl.h"

#include <fmt/format.h>

#include <mutex>
#include <vector>

#include "engine/base/error.h"
#include "engine/host/graphics_context.h"

namespace engine::gl {
namespace {

struct Garbage {
    std::mutex mutex;
    std::vector<std::pair<Kind, GLuint>> names;
};

/// Never destroyed, because caches drop their names at exit in any order.
Garbage& garbage() {
    static Garbage& instance = *new Garbage;
    return instance;
}

void Compile(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version directive has to be the first line of the source, so the defines come after it.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw FatalError(fmt::format("a shader does not compile: {}", log));
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: OpenGL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

void AttachStorage(const Name& renderbuffer, GLenum attachment, GLenum format, Size size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.id());
    // With 0 samples this gives plain, single-sampled storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.id());
}

}  // namespace

Name::Name(Kind kind) : _kind(kind) {
    // Generating a name needs a context, so this comes before any call to OpenGL.
    GraphicsContext::Require();
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
        case Kind::Texture: glGenTextures(1, &_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
        case Kind::Program: _id = glCreateProgram(); break;
    }
}

// The swap hands the old name to `other`, whose destructor queues it. Assigning to itself changes
// nothing.
Name& Name::operator=(Name&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    return *this;
}

Name::~Name() {
    // A name that was moved from holds 0 and owns nothing.
    if (_id == 0) return;
    const std::scoped_lock lock(garbage().mutex);
    garbage().names.emplace_back(_kind, _id);
}

void CollectGarbage() {
    // Held until the queue is cleared, so a name dropped meanwhile on another thread waits for the
    // next call instead of being lost.
    const std::scoped_lock lock(garbage().mutex);
    for (const auto& [kind, id] : garbage().names) {
        switch (kind) {
            case Kind::Buffer: glDeleteBuffers(1, &id); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
            case Kind::Texture: glDeleteTextures(1, &id); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
            case Kind::Program: glDeleteProgram(id); break;
        }
    }
    garbage().names.clear();
}

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the calls' own convention
}

void ResetState() {
    for (GLenum test : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_STENCIL_TEST}) glDisable(test);
    // The masks also limit glClear, so one left off would keep a later pass from clearing its
    // target.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glActiveTexture(GL_TEXTURE0);
    // An element buffer bound later would otherwise be recorded in whichever vertex array was left
    // bound.
    glBindVertexArray(0);
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    Compile(_name.id(), GL_VERTEX_SHADER, defines, vertex);
    Compile(_name.id(), GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(_name.id());
    GLint linked = 0;
    glGetProgramiv(_name.id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(_name.id(), sizeof log, nullptr, log);
        throw FatalError(fmt::format("a shader does not link: {}", log));
    }
}

void Program::Set(const char* uniform, int value) const {
    // Find gives -1 for a uniform that the program lacks, and OpenGL ignores a set to -1.
    glUniform1i(Find(uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(Find(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(Find(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(Find(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(Find(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // No transposing, since glm stores matrices by column as OpenGL expects.
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) const {
    // An empty span has no first element to take the address of.
    if (!values.empty()) glUniform4fv(Find(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

void SetAttribute(int location, int count, GLenum type, size_t stride, size_t offset, int divisor) {
    glEnableVertexAttribArray(location);
    // Any type but GL_FLOAT is normalised: an unsigned byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), BufferOffset(offset));
    glVertexAttribDivisor(location, divisor);
}

Texture::Texture(Size size, GLenum format, const void* pixels)
    : _size(size), _channels(format == GL_R8 ? GL_RED : GL_RGBA) {
    Bind();
    // Rows are taken as multiples of 4 bytes by default, which would skew a one-channel image 5
    // pixels wide. The setting is global, and Update relies on it too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, _channels, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter needs mipmaps; without them the texture would be incomplete and
    // sample as black.
    for (GLenum key : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, key, GL_LINEAR);
    for (GLenum key : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, key, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id());
    // Goes back to unit 0, the active unit that the rest of the code expects.
    glActiveTexture(GL_TEXTURE0);
}

void Texture::Update(Size corner, Size size, const void* pixels) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, _channels, GL_UNSIGNED_BYTE, pixels);
}

void Texture::GenerateMipmaps() const {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    // Set only once the smaller levels exist, as this filter reads them. A later Update changes
    // level 0 alone, so the mipmaps must then be generated again.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

Framebuffer::Framebuffer(Size size, int samples) : _size(size) {
    // The attachments below go to whichever framebuffer is bound, so this must come first.
    Bind();
    AttachStorage(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    AttachStorage(_depthStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
}

Framebuffer::Framebuffer(const Texture& texture) : _size(texture.size()) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id());
    glViewport(0, 0, _size.x, _size.y);
}

void Framebuffer::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Both rectangles are the same, as resolving samples requires. The read and draw bindings stay
    // changed afterwards, and the viewport is left alone.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Framebuffer::Read() const {
    Bind();
    Bitmap bitmap(_size);
    // Rows arrive from the bottom up, as Bitmap keeps them, and four bytes a pixel fit the default
    // packing without padding.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace engine::gl
