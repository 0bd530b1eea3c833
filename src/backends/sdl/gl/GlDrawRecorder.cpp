/*
 * Takes over four of epoxy's entry points (indexed draws, array draws, clears and framebuffer
 * blits), so that such a call first has its inputs read back from GL and stored, then goes on to
 * the real function. What is read back lands in tables shared between events, which point into
 * them by index. The hooks are free functions and reach the running recording through the pointer
 * `active`. start() installs them, stop() removes them and gathers the query results and the
 * picture, and write() turns the tables into one file, so the three belong in that order.
 */
#include "backends/sdl/gl/GlDrawRecorder.h"

#ifndef __EMSCRIPTEN__

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

namespace sky {

namespace {

using nlohmann::json;

// The recorder whose hooks are in place.
GlDrawRecorder* gRecording = nullptr;

// Size of one component in bytes. 0 stands for a type not handled here, which vertexInput() turns
// into a recording failure instead of computing with it.
int typeBytes(GLenum type) {
  switch (type) {
    case GL_BYTE:
    case GL_UNSIGNED_BYTE: return 1;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT:
    case GL_HALF_FLOAT: return 2;
    case GL_INT:
    case GL_UNSIGNED_INT:
    case GL_FLOAT: return 4;
    default: return 0;
  }
}

// Float components of a uniform type (0: an integer type, see intComponents).
int floatComponents(GLenum type) {
  switch (type) {
    case GL_FLOAT: return 1;
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4:
    case GL_FLOAT_MAT2: return 4;
    case GL_FLOAT_MAT3: return 9;
    // 16 is the largest count returned, and uniforms() reads values into an array of exactly that
    // many floats: a larger type added here needs a larger array there.
    case GL_FLOAT_MAT4: return 16;
    default: return 0;
  }
}

// A sampler counts as one integer because its value is the number of the texture unit it reads. A
// type that gets 0 from both this and floatComponents(), such as an unsigned integer, makes
// uniforms() fail the recording.
int intComponents(GLenum type) {
  switch (type) {
    case GL_INT:
    case GL_BOOL:
    case GL_SAMPLER_2D: return 1;
    case GL_INT_VEC2:
    case GL_BOOL_VEC2: return 2;
    case GL_INT_VEC3:
    case GL_BOOL_VEC3: return 3;
    case GL_INT_VEC4:
    case GL_BOOL_VEC4: return 4;
    default: return 0;
  }
}

GLint integer(GLenum name) {
  GLint v = 0;
  glGetIntegerv(name, &v);
  return v;
}

// The hooked entry points' own functions, called after recording.
PFNGLDRAWELEMENTSPROC realDrawElements = nullptr;
PFNGLDRAWARRAYSPROC realDrawArrays = nullptr;
PFNGLCLEARPROC realClear = nullptr;
PFNGLBLITFRAMEBUFFERPROC realBlitFramebuffer = nullptr;

}  // namespace

struct GlDrawRecorder::Impl {
  // The first failure, empty while there is none. stop() hands it to the caller.
  std::string error;
  // A blob's position here is the number the JSON refers to it by, so entries are appended and not
  // removed or reordered.
  std::vector<std::vector<std::uint8_t>> blobs;
  // Content hash to position in `blobs`. It is a multimap because different contents may share a
  // hash.
  std::multimap<std::uint64_t, int> blobByHash;
  // The tables of the index. An event holds positions in them, and `events` keeps the order in
  // which the calls were made.
  json programs = json::array(), textures = json::array(), framebuffers = json::array(), states = json::array(),
       vertexInputs = json::array(), events = json::array(), frame;
  // Programs are found again by their GL name, the tables below by the JSON text of an entry, so a
  // changed texture or state becomes a new entry while a repeated one is reused.
  std::unordered_map<GLuint, int> programIndex;
  std::map<std::string, int> textureIndex, stateIndex, inputIndex, framebufferIndex;
  std::vector<GLuint> queries;  // one a draw, in order
  Summary summary;
  int width = 0, height = 0, windowSamples = 0;

  // Keeps the first reason only, since later ones often follow from it. Recording goes on after a
  // failure, so the callers still have to return something the events can hold.
  void fail(const std::string& why) {
    if (error.empty()) error = why;
  }
  int blob(std::vector<std::uint8_t> bytes);
  int readBuffer(GLuint buffer, GLintptr offset, GLsizeiptr size);
  int program(GLuint id);
  int texture(GLuint id);
  int framebuffer(GLuint id);
  int state();
  int vertexInput(GLint first, GLsizei count, GLenum indexType, const void* indices);
  json uniforms(GLuint id, json& boundTextures);
  void draw(GLenum mode, GLint first, GLsizei count, GLenum indexType, const void* indices);
};

// Stores the bytes once and returns their number. If the same pixels come in twice, the second
// call hashes to the same value, finds the first copy equal and returns its number, and `blobs`
// does not grow.
int GlDrawRecorder::Impl::blob(std::vector<std::uint8_t> bytes) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  // An equal hash is no proof of equal contents, so the bytes themselves are compared before a
  // number is reused.
  auto [from, to] = blobByHash.equal_range(h);
  for (auto it = from; it != to; ++it)
    if (blobs[static_cast<std::size_t>(it->second)] == bytes) return it->second;
  blobs.push_back(std::move(bytes));
  const int index = static_cast<int>(blobs.size()) - 1;
  blobByHash.emplace(h, index);
  return index;
}

// Copies a range of a GL buffer into a blob. It binds to GL_COPY_READ_BUFFER, which drawing does
// not use, so the array and index buffer bindings of the draw about to run stay as they are; the
// previous copy binding is put back as well.
int GlDrawRecorder::Impl::readBuffer(GLuint buffer, GLintptr offset, GLsizeiptr size) {
  const GLint was = integer(GL_COPY_READ_BUFFER_BINDING);
  glBindBuffer(GL_COPY_READ_BUFFER, buffer);
  GLint length = 0;
  glGetBufferParameteriv(GL_COPY_READ_BUFFER, GL_BUFFER_SIZE, &length);
  std::vector<std::uint8_t> bytes;
  // A range outside the buffer is not read: the failure is noted and the empty blob's number
  // returned, so the caller can still use the result as an index. In a buffer of 80 bytes, offset
  // 60 with size 20 is accepted and size 21 is not.
  if (offset < 0 || offset + size > length) {
    fail("a draw reads past the end of buffer " + std::to_string(buffer));
  } else {
    bytes.resize(static_cast<std::size_t>(size));
    if (size > 0) glGetBufferSubData(GL_COPY_READ_BUFFER, offset, size, bytes.data());
  }
  glBindBuffer(GL_COPY_READ_BUFFER, static_cast<GLuint>(was));
  return blob(std::move(bytes));
}

// Sources are fetched the first time a program name is seen and the stored entry is used from then
// on, so a program must not be relinked with other shaders, or its name reused, during a
// recording.
int GlDrawRecorder::Impl::program(GLuint id) {
  if (auto it = programIndex.find(id); it != programIndex.end()) return it->second;
  GLuint shaders[8] = {};
  GLsizei count = 0;
  glGetAttachedShaders(id, 8, &count, shaders);
  json p = json::object();
  for (GLsizei i = 0; i < count; ++i) {
    GLint kind = 0, length = 0;
    glGetShaderiv(shaders[i], GL_SHADER_TYPE, &kind);
    glGetShaderiv(shaders[i], GL_SHADER_SOURCE_LENGTH, &length);
    // GL's length counts the terminating zero and is 0 for a shader without source. The buffer
    // therefore has at least one byte, which stays zero in that case, and the terminator is cut
    // off again below.
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderSource(shaders[i], length, nullptr, text.data());
    text.resize(std::strlen(text.c_str()));
    p[kind == GL_VERTEX_SHADER ? "vertex" : kind == GL_FRAGMENT_SHADER ? "fragment" : "other"] = text;
  }
  // The incomplete entry is still stored after the failure, so the position returned to the event
  // exists.
  if (!p.contains("vertex") || !p.contains("fragment") || p.contains("other"))
    fail("program " + std::to_string(id) + " has no vertex and fragment sources to record (loaded from a kept binary?)");
  programs.push_back(std::move(p));
  return programIndex[id] = static_cast<int>(programs.size()) - 1;
}

// Reads the texture's parameters and all its levels back from GL and returns the position of an
// equal entry, or -1 for no texture. The comparison is by content: two GL textures with the same
// pixels and parameters share one entry, and one texture changed between two draws gets two. It
// binds on the active unit and restores that binding.
int GlDrawRecorder::Impl::texture(GLuint id) {
  if (id == 0) return -1;
  const GLint was = integer(GL_TEXTURE_BINDING_2D);
  glBindTexture(GL_TEXTURE_2D, id);
  json t = json::object();
  auto parameter = [](GLenum name) {
    GLint v = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &v);
    return v;
  };
  for (auto [key, name] : {std::pair{"minFilter", GL_TEXTURE_MIN_FILTER}, {"magFilter", GL_TEXTURE_MAG_FILTER},
                           {"wrapS", GL_TEXTURE_WRAP_S}, {"wrapT", GL_TEXTURE_WRAP_T},
                           {"baseLevel", GL_TEXTURE_BASE_LEVEL}, {"maxLevel", GL_TEXTURE_MAX_LEVEL}})
    t[key] = parameter(name);
  t["levels"] = json::array();
  const GLint pack = integer(GL_PACK_ALIGNMENT);
  // Rows must come tightly packed, because `pixels` has room for exactly width * height * 4 bytes.
  // With an alignment of 8, a picture 3 wide would have its 12-byte rows padded to 16 and be
  // written past the end.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Level 16 is the last one a side of 65536 can have (65536 halved 16 times is 1). The loop
  // usually ends earlier, at the first level without a size.
  for (GLint level = 0; level <= 16; ++level) {
    GLint w = 0, h = 0, format = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_INTERNAL_FORMAT, &format);
    if (w <= 0 || h <= 0) break;
    if (format != GL_RGBA8 && format != GL_RGBA) fail("texture " + std::to_string(id) + " is not RGBA8");
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    t["levels"].push_back({{"width", w}, {"height", h}, {"blob", blob(std::move(pixels))}});
  }
  glPixelStorei(GL_PACK_ALIGNMENT, pack);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(was));
  // The text holds the parameters, sizes and blob numbers. As equal pixels have equal blob
  // numbers, equal text means an equal texture.
  const std::string key = t.dump();
  if (auto it = textureIndex.find(key); it != textureIndex.end()) return it->second;
  textures.push_back(std::move(t));
  return textureIndex[key] = static_cast<int>(textures.size()) - 1;
}

// Describes a framebuffer's attachments, not their contents, and returns its position, or -1 for
// the window's. The read framebuffer and renderbuffer bindings are borrowed for the queries and
// restored before returning.
int GlDrawRecorder::Impl::framebuffer(GLuint id) {
  if (id == 0) return -1;  // the window's
  json f = json::object();
  const GLint wasFramebuffer = integer(GL_READ_FRAMEBUFFER_BINDING);
  const GLint wasRenderbuffer = integer(GL_RENDERBUFFER_BINDING);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
  for (auto [key, point] : {std::pair{"colour", GL_COLOR_ATTACHMENT0}, {"depth", GL_DEPTH_ATTACHMENT},
                            {"stencil", GL_STENCIL_ATTACHMENT}}) {
    GLint kind = GL_NONE, name = 0;
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
    // A point with nothing attached gets no key at all, so a reader has to check which of the
    // three are there.
    if (kind == GL_NONE) continue;
    if (kind != GL_RENDERBUFFER) {
      fail("framebuffer " + std::to_string(id) + " has a texture attached; only renderbuffers are recorded");
      continue;
    }
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(name));
    GLint w = 0, h = 0, samples = 0, format = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &w);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &h);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &samples);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &format);
    f[key] = {{"renderbuffer", name}, {"width", w}, {"height", h}, {"samples", samples}, {"format", format}};
  }
  glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(wasRenderbuffer));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(wasFramebuffer));
  // The GL name is part of the key, so two framebuffers with the same description stay separate,
  // while one whose attachments were changed gets a new entry.
  const std::string key = std::to_string(id) + f.dump();
  if (auto it = framebufferIndex.find(key); it != framebufferIndex.end()) return it->second;
  framebuffers.push_back(std::move(f));
  return framebufferIndex[key] = static_cast<int>(framebuffers.size()) - 1;
}

// Takes a snapshot of the fixed-function state and returns the position of an equal one. JSON
// objects keep their keys sorted, so equal states always give the same text, and a run of draws
// with unchanged state shares one entry.
int GlDrawRecorder::Impl::state() {
  json s = json::object();
  for (auto [key, cap] : {std::pair{"blend", GL_BLEND}, {"depthTest", GL_DEPTH_TEST}, {"cullFace", GL_CULL_FACE},
                          {"scissorTest", GL_SCISSOR_TEST}, {"stencilTest", GL_STENCIL_TEST},
                          {"polygonOffsetFill", GL_POLYGON_OFFSET_FILL}, {"sampleAlphaToCoverage", GL_SAMPLE_ALPHA_TO_COVERAGE},
                          {"multisample", GL_MULTISAMPLE}, {"framebufferSrgb", GL_FRAMEBUFFER_SRGB}, {"dither", GL_DITHER}})
    s[key] = glIsEnabled(cap) == GL_TRUE;
  // Their functions and offsets are not among the values read here, so a frame that enables either
  // is refused rather than stored incompletely.
  if (s["stencilTest"] || s["polygonOffsetFill"]) fail("stencil tests and polygon offsets are not recorded");
  for (auto [key, name] : {std::pair{"blendSrcRgb", GL_BLEND_SRC_RGB}, {"blendDstRgb", GL_BLEND_DST_RGB},
                           {"blendSrcAlpha", GL_BLEND_SRC_ALPHA}, {"blendDstAlpha", GL_BLEND_DST_ALPHA},
                           {"blendEquationRgb", GL_BLEND_EQUATION_RGB}, {"blendEquationAlpha", GL_BLEND_EQUATION_ALPHA},
                           {"depthFunc", GL_DEPTH_FUNC}, {"cullFaceMode", GL_CULL_FACE_MODE}, {"frontFace", GL_FRONT_FACE},
                           {"stencilWriteMask", GL_STENCIL_WRITEMASK}})
    s[key] = integer(name);
  GLboolean depthMask = GL_TRUE, colourMask[4] = {};
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
  glGetBooleanv(GL_COLOR_WRITEMASK, colourMask);
  s["depthMask"] = depthMask == GL_TRUE;
  s["colourMask"] = {colourMask[0] == GL_TRUE, colourMask[1] == GL_TRUE, colourMask[2] == GL_TRUE, colourMask[3] == GL_TRUE};
  GLfloat blendColour[4] = {}, depthRange[2] = {};
  glGetFloatv(GL_BLEND_COLOR, blendColour);
  glGetFloatv(GL_DEPTH_RANGE, depthRange);
  s["blendColour"] = {blendColour[0], blendColour[1], blendColour[2], blendColour[3]};
  s["depthRange"] = {depthRange[0], depthRange[1]};
  GLint viewport[4] = {}, scissor[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetIntegerv(GL_SCISSOR_BOX, scissor);
  s["viewport"] = {viewport[0], viewport[1], viewport[2], viewport[3]};
  s["scissor"] = {scissor[0], scissor[1], scissor[2], scissor[3]};
  // The framebuffers are part of the state: drawing the same way into another target makes a new
  // entry, and a blit finds both its source and its target here.
  s["drawFramebuffer"] = framebuffer(static_cast<GLuint>(integer(GL_DRAW_FRAMEBUFFER_BINDING)));
  s["readFramebuffer"] = framebuffer(static_cast<GLuint>(integer(GL_READ_FRAMEBUFFER_BINDING)));
  const std::string key = s.dump();
  if (auto it = stateIndex.find(key); it != stateIndex.end()) return it->second;
  states.push_back(std::move(s));
  return stateIndex[key] = static_cast<int>(states.size()) - 1;
}

// Stores the index data and the part of the vertex buffers a draw reads, with the layout of the
// enabled attributes. It returns the position of an equal entry, or -1 if the indices can't be
// read.
int GlDrawRecorder::Impl::vertexInput(GLint first, GLsizei count, GLenum indexType, const void* indices) {
  json in = json::object();
  // The vertices the draw reaches: its range, or its indices' largest.
  GLint lastVertex = first + count - 1;
  // Without indices, first 6 and count 3 reach vertex 8. With indices that sum means nothing, and
  // the largest index found below takes its place.
  if (indexType != GL_NONE) {
    const GLuint elements = static_cast<GLuint>(integer(GL_ELEMENT_ARRAY_BUFFER_BINDING));
    const int size = typeBytes(indexType);
    if (!elements || size == 0 || indexType == GL_BYTE) {
      fail("an indexed draw without an index buffer of unsigned indices");
      return -1;
    }
    // With an index buffer bound, GL takes the pointer argument of the draw as a byte offset into
    // that buffer.
    const auto offset = static_cast<GLintptr>(reinterpret_cast<std::uintptr_t>(indices));
    const int b = readBuffer(elements, offset, static_cast<GLsizeiptr>(count) * size);
    in["indices"] = b;
    lastVertex = 0;
    const auto& bytes = blobs[static_cast<std::size_t>(b)];
    for (std::size_t i = 0; i + static_cast<std::size_t>(size) <= bytes.size(); i += static_cast<std::size_t>(size)) {
      std::uint32_t v = 0;
      // The value starts at zero and receives only the index's own bytes, which on a little-endian
      // machine are the low ones: the two bytes 2 and 1 give 258.
      std::memcpy(&v, bytes.data() + i, static_cast<std::size_t>(size));
      lastVertex = std::max<GLint>(lastVertex, static_cast<GLint>(v));
    }
  }
  // Each buffer is read once, from its start up to the last vertex any attribute reads of it.
  struct Attribute {
    GLint index, size, type, normalized, integer, stride, buffer;
    GLintptr offset;
  };
  std::vector<Attribute> list;
  // For each buffer, the end in bytes of what the draw reads of it. Attributes interleaved in one
  // buffer share an entry, so the buffer is fetched once.
  std::map<GLint, GLsizeiptr> ends;
  // Attributes from 16 on are not looked at, even where the driver offers more.
  const GLint attributes = std::min<GLint>(integer(GL_MAX_VERTEX_ATTRIBS), 16);
  for (GLint a = 0; a < attributes; ++a) {
    auto get = [a](GLenum name) {
      GLint v = 0;
      glGetVertexAttribiv(static_cast<GLuint>(a), name, &v);
      return v;
    };
    if (!get(GL_VERTEX_ATTRIB_ARRAY_ENABLED)) continue;
    Attribute at{a, get(GL_VERTEX_ATTRIB_ARRAY_SIZE), get(GL_VERTEX_ATTRIB_ARRAY_TYPE),
                 get(GL_VERTEX_ATTRIB_ARRAY_NORMALIZED), get(GL_VERTEX_ATTRIB_ARRAY_INTEGER),
                 get(GL_VERTEX_ATTRIB_ARRAY_STRIDE), get(GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING), 0};
    const int bytes = at.size * typeBytes(static_cast<GLenum>(at.type));
    // In GL a stride of 0 means tightly packed. The real distance is stored instead, as the end
    // computed below multiplies by it.
    if (at.stride == 0) at.stride = bytes;
    void* pointer = nullptr;
    glGetVertexAttribPointerv(static_cast<GLuint>(a), GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
    at.offset = static_cast<GLintptr>(reinterpret_cast<std::uintptr_t>(pointer));
    // Refused are arrays in client memory (no buffer), component types of unknown size and
    // attributes that advance per instance, since the reach computed from the last vertex holds
    // for none of them.
    if (!at.buffer || bytes == 0 || get(GL_VERTEX_ATTRIB_ARRAY_DIVISOR) != 0) {
      fail("vertex attribute " + std::to_string(a) + " is not a plain buffer array");
      continue;
    }
    GLsizeiptr& end = ends[at.buffer];
    // Two floats at offset 12 with stride 20 and last vertex 3 end at 12 + 3 * 20 + 8 = 80. The
    // last vertex adds its own bytes and not a whole stride, which may reach past the buffer's
    // end.
    end = std::max<GLsizeiptr>(end, at.offset + static_cast<GLsizeiptr>(lastVertex) * at.stride + bytes);
    list.push_back(at);
  }
  std::map<GLint, int> read;
  // Reading from byte 0 and not from the lowest offset lets the recorded offsets apply to the blob
  // unchanged.
  for (const auto& [buffer, end] : ends) read[buffer] = readBuffer(static_cast<GLuint>(buffer), 0, end);
  in["attributes"] = json::array();
  for (const Attribute& at : list)
    in["attributes"].push_back({{"index", at.index}, {"size", at.size}, {"type", at.type},
                                {"normalized", at.normalized != 0}, {"integer", at.integer != 0},
                                {"stride", at.stride}, {"offset", at.offset}, {"blob", read[at.buffer]}});
  const std::string key = in.dump();
  if (auto it = inputIndex.find(key); it != inputIndex.end()) return it->second;
  vertexInputs.push_back(std::move(in));
  return inputIndex[key] = static_cast<int>(vertexInputs.size()) - 1;
}

// Lists the program's active uniforms with their current values. For each sampler it meets, it
// also adds the unit and the recorded texture to `boundTextures`.
json GlDrawRecorder::Impl::uniforms(GLuint id, json& boundTextures) {
  json list = json::array();
  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[256] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
    std::string base(name);
    // Built-in uniforms have no location to query, and GL sets them itself.
    if (base.rfind("gl_", 0) == 0) continue;
    // GL reports an array by its first element. `lights[0]` with size 3 becomes the base name
    // `lights`, and the loop below asks for `lights[0]`, `lights[1]` and `lights[2]`, because
    // elements are read one location at a time.
    if (const auto bracket = base.find('['); bracket != std::string::npos) base.erase(bracket);
    const int floats = floatComponents(type), ints = intComponents(type);
    if (floats == 0 && ints == 0) {
      fail("uniform " + base + " has a type the recorder does not know");
      continue;
    }
    json values = json::array();
    for (GLint k = 0; k < size; ++k) {
      const std::string element = size > 1 ? base + "[" + std::to_string(k) + "]" : base;
      const GLint at = glGetUniformLocation(id, element.c_str());
      if (floats) {
        GLfloat v[16] = {};
        glGetUniformfv(id, at, v);
        for (int c = 0; c < floats; ++c) values.push_back(v[c]);
      } else {
        GLint v[4] = {};
        glGetUniformiv(id, at, v);
        for (int c = 0; c < ints; ++c) values.push_back(v[c]);
        if (type == GL_SAMPLER_2D) {
          // The 2D binding belongs to a unit, so the sampler's unit is made active to ask for it.
          // The caller's unit is active again before texture() runs, which binds and restores
          // there.
          const GLint active = integer(GL_ACTIVE_TEXTURE);
          glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + v[0]));
          const auto bound = static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D));
          if (integer(GL_SAMPLER_BINDING) != 0) fail("sampler objects are not recorded");
          glActiveTexture(static_cast<GLenum>(active));
          boundTextures.push_back({{"unit", v[0]}, {"texture", texture(bound)}});
        }
      }
    }
    list.push_back({{"name", base}, {"type", type}, {"size", size}, {"values", std::move(values)}});
  }
  return list;
}

// Stores everything a draw depends on as one event. It has to run before the real call and before
// the draw's query begins, while GL still holds exactly what the draw will use.
void GlDrawRecorder::Impl::draw(GLenum mode, GLint first, GLsizei count, GLenum indexType, const void* indices) {
  json e = {{"kind", "draw"}, {"mode", mode}, {"count", count}, {"first", first}, {"indexType", indexType}};
  const auto id = static_cast<GLuint>(integer(GL_CURRENT_PROGRAM));
  if (!id) fail("a draw without a program");
  e["program"] = program(id);
  json bound = json::array();
  e["uniforms"] = uniforms(id, bound);
  // Moved in after uniforms() has run, which is what fills it.
  e["textures"] = std::move(bound);
  e["vertexInput"] = vertexInput(first, count, indexType, indices);
  e["state"] = state();
  events.push_back(std::move(e));
  ++summary.draws;
  // A list of 6 vertices adds 2 triangles; a strip or fan of 4 also adds 2, and one with fewer
  // than 3 vertices adds none. Points and lines are counted as draws but add no triangles.
  if (mode == GL_TRIANGLES) summary.triangles += count / 3;
  else if (mode == GL_TRIANGLE_STRIP || mode == GL_TRIANGLE_FAN) summary.triangles += std::max(count - 2, 0);
}

namespace {

// Where the hooks store what they see; null while nothing is recorded, and then they only pass the
// call on. It points into the recorder's `impl_`, so it must be cleared before that is freed or
// replaced.
GlDrawRecorder::Impl* active = nullptr;

// Run after a real call. An entry that still holds the hook needs nothing; otherwise epoxy has
// just stored the driver's function there, which becomes the one to call while the hook goes back
// in. Without this a hook would see one call and no more.
template <typename F>
void rehook(F& entry, F& real, F hook) {
  if (entry == hook) return;
  real = entry;  // resolved by the call just made
  entry = hook;
}

// Records the draw, then runs it inside a query of its own, so the samples counted are this
// draw's. The query name is appended right after the event, which keeps both lists in step for
// stop().
void GLAPIENTRY hookDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  GLuint query = 0;
  if (active) {
    active->draw(mode, 0, count, type, indices);
    glGenQueries(1, &query);
    active->queries.push_back(query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
  }
  realDrawElements(mode, count, type, indices);
  // A nonzero name means a query was begun above, so begin and end stay paired.
  if (query) glEndQuery(GL_SAMPLES_PASSED);
  if (active) rehook(epoxy_glDrawElements, realDrawElements, &hookDrawElements);
}

void GLAPIENTRY hookDrawArrays(GLenum mode, GLint first, GLsizei count) {
  GLuint query = 0;
  if (active) {
    // GL_NONE as the index type tells vertexInput() that there are no indices and the range comes
    // from `first` and `count`.
    active->draw(mode, first, count, GL_NONE, nullptr);
    glGenQueries(1, &query);
    active->queries.push_back(query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
  }
  realDrawArrays(mode, first, count);
  if (query) glEndQuery(GL_SAMPLES_PASSED);
  if (active) rehook(epoxy_glDrawArrays, realDrawArrays, &hookDrawArrays);
}

// The state is stored with the clear values because the scissor box, the write masks and the
// target framebuffer decide what a clear touches.
void GLAPIENTRY hookClear(GLbitfield mask) {
  if (active) {
    GLfloat colour[4] = {};
    GLfloat depth = 1.0f;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    active->events.push_back({{"kind", "clear"}, {"mask", mask}, {"colour", {colour[0], colour[1], colour[2], colour[3]}},
                              {"depth", depth}, {"stencil", integer(GL_STENCIL_CLEAR_VALUE)}, {"state", active->state()}});
    ++active->summary.clears;
  }
  realClear(mask);
  if (active) rehook(epoxy_glClear, realClear, &hookClear);
}

void GLAPIENTRY hookBlitFramebuffer(GLint sx0, GLint sy0, GLint sx1, GLint sy1, GLint dx0, GLint dy0, GLint dx1,
                                    GLint dy1, GLbitfield mask, GLenum filter) {
  if (active) {
    active->events.push_back({{"kind", "blit"}, {"source", {sx0, sy0, sx1, sy1}}, {"target", {dx0, dy0, dx1, dy1}},
                              {"mask", mask}, {"filter", filter}, {"state", active->state()}});
    ++active->summary.blits;
  }
  realBlitFramebuffer(sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1, mask, filter);
  if (active) rehook(epoxy_glBlitFramebuffer, realBlitFramebuffer, &hookBlitFramebuffer);
}

// epoxy's entry points are pointers that resolve themselves on their first call, writing the
// driver's function over themselves: the hooks take the pointer as it is and put themselves
// back after such a call.
void installHooks() {
  realDrawElements = epoxy_glDrawElements;
  realDrawArrays = epoxy_glDrawArrays;
  realClear = epoxy_glClear;
  realBlitFramebuffer = epoxy_glBlitFramebuffer;
  epoxy_glDrawElements = hookDrawElements;
  epoxy_glDrawArrays = hookDrawArrays;
  epoxy_glClear = hookClear;
  epoxy_glBlitFramebuffer = hookBlitFramebuffer;
}

// Puts back the functions now known as the real ones, which may be the driver's own if epoxy
// resolved them during the recording.
void removeHooks() {
  epoxy_glDrawElements = realDrawElements;
  epoxy_glDrawArrays = realDrawArrays;
  epoxy_glClear = realClear;
  epoxy_glBlitFramebuffer = realBlitFramebuffer;
}

}  // namespace

GlDrawRecorder::GlDrawRecorder() : impl_(std::make_unique<Impl>()) {}

// Destroyed in the middle of a recording, the recorder takes its hooks out first; they would
// otherwise go on writing into the freed `impl_`.
GlDrawRecorder::~GlDrawRecorder() {
  if (gRecording == this) {
    removeHooks();
    active = nullptr;
    gRecording = nullptr;
  }
}

bool GlDrawRecorder::start(std::string& error) {
  if (gRecording) {
    error = "another draw list is being recorded";
    return false;
  }
  // A new Impl drops what an earlier recording left, so a recorder can be used again.
  impl_ = std::make_unique<Impl>();
  GLint samples = 0;
  const GLint drawn = integer(GL_DRAW_FRAMEBUFFER_BINDING);
  // GL_SAMPLES describes the framebuffer bound for drawing, so the window's is bound for the
  // question and the caller's put back.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glGetIntegerv(GL_SAMPLES, &samples);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
  impl_->windowSamples = samples;
  installHooks();
  active = impl_.get();
  gRecording = this;
  return true;
}

// Fails if this recorder isn't the one recording, or if anything went wrong since start(). write()
// does not look at the failure, so the result here is what tells whether the recording is
// complete. It must run before the window's buffers are swapped, as the back buffer's contents are
// undefined after that.
bool GlDrawRecorder::stop(int width, int height, std::string& error) {
  if (gRecording != this) {
    error = "this recorder is not recording";
    return false;
  }
  removeHooks();
  active = nullptr;
  gRecording = nullptr;
  Impl& d = *impl_;
  glFinish();
  json samples = json::array();
  // Counts draws alone, as clears and blits have no query. In the order clear, draw, blit, draw,
  // the events at 1 and 3 take queries 0 and 1.
  int draw = 0;
  for (json& e : d.events) {
    if (e["kind"] != "draw") continue;
    GLuint64 passed = 0;
    glGetQueryObjectui64v(d.queries[static_cast<std::size_t>(draw++)], GL_QUERY_RESULT, &passed);
    e["samplesPassed"] = passed;
  }
  if (!d.queries.empty()) glDeleteQueries(static_cast<GLsizei>(d.queries.size()), d.queries.data());
  d.queries.clear();
  // The picture as the window holds it, read as the replay reads its own.
  d.width = width;
  d.height = height;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  const GLint read = integer(GL_READ_FRAMEBUFFER_BINDING), pack = integer(GL_PACK_ALIGNMENT);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // The read buffer is a setting of the bound framebuffer, so this has to follow the binding of
  // the window's.
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glPixelStorei(GL_PACK_ALIGNMENT, pack);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  d.frame = {{"width", width}, {"height", height}, {"blob", d.blob(std::move(pixels))}};
  d.summary.textures = static_cast<int>(d.textures.size());
  // GL keeps an error until it is asked for, so one raised before start() and not fetched since
  // fails the recording too.
  if (const GLenum e = glGetError(); e != GL_NO_ERROR) d.fail("GL error " + std::to_string(e) + " while recording");
  if (!d.error.empty()) {
    error = d.error;
    return false;
  }
  return true;
}

// The texture count stays 0 until stop() fills it in; the other counts grow with the calls.
GlDrawRecorder::Summary GlDrawRecorder::summary() const { return impl_->summary; }

bool GlDrawRecorder::write(const std::filesystem::path& file, std::string& error) const {
  const Impl& d = *impl_;
  json index = {{"window", {{"width", d.width}, {"height", d.height}, {"samples", d.windowSamples}}},
                {"programs", d.programs}, {"textures", d.textures}, {"framebuffers", d.framebuffers},
                {"states", d.states}, {"vertexInputs", d.vertexInputs}, {"events", d.events}, {"frame", d.frame},
                {"summary", {{"clears", d.summary.clears}, {"draws", d.summary.draws}, {"blits", d.summary.blits},
                             {"triangles", d.summary.triangles}, {"textures", d.summary.textures}}}};
  json blobs = json::array();
  // Offsets are running sums in the order of `blobs`: sizes of 100, 0 and 40 give offsets 0, 100
  // and 100. The blobs must be written below in this same order.
  std::size_t offset = 0;
  for (const auto& b : d.blobs) {
    blobs.push_back({{"offset", offset}, {"size", b.size()}});
    offset += b.size();
  }
  index["blobs"] = std::move(blobs);
  // The length has to be that of the very text written, since a reader finds the first blob by it.
  const std::string text = index.dump();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << "SKYLANES DRAW LIST 1\n" << text.size() << "\n" << text;
  for (const auto& b : d.blobs) out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  // Closing flushes what is still buffered, so a full disk shows up in the test that follows.
  out.close();
  if (!out) {
    error = "could not write " + file.string();
    return false;
  }
  return true;
}

}  // namespace sky

#endif  // __EMSCRIPTEN__
