// The yardstick for the game's level frame: a plain SDL2 + GL 3.3 core program, none of the
// game's code, that draws a recorded draw list (the file GlDrawRecorder writes, see
// src/backends/sdl/gl/GlDrawRecorder.h) in a window like the game's. Everything is uploaded
// once; a frame is the list's clears and draws with only the state and uniforms that change
// set between them, drawn to glFinish as the game's benchmark draws its frames.
//
//   skylanes_bare_replay FILE [--warm N] [--frames N] [--check]
//
// Prints the median of N timed frames (after the untimed ones); --check then draws a frame
// with a sample query around each draw and compares the samples and the finished picture with
// the game's, exiting 1 when they differ.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// A recorded list in memory: the JSON index describes the programs, textures, states and events,
// and refers by number to blobs, byte ranges of `data`.
struct DrawList {
  json index;
  std::vector<std::uint8_t> data;  // the blobs
  // Returns a copy of blob `i`; a range that ends past the data throws before a byte is read.
  std::vector<std::uint8_t> blob(int i) const {
    const json& b = index["blobs"][static_cast<std::size_t>(i)];
    const auto offset = b["offset"].get<std::size_t>(), size = b["size"].get<std::size_t>();
    if (offset + size > data.size()) throw std::runtime_error("a blob lies past the end of the file");
    return {data.begin() + static_cast<std::ptrdiff_t>(offset), data.begin() + static_cast<std::ptrdiff_t>(offset + size)};
  }
};

// The file is a magic line, a line with the JSON's length in bytes as decimal text, the JSON
// itself, and then the blob bytes up to the end of the file.
DrawList readDrawList(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot open ") + path);
  std::string magic, length;
  std::getline(in, magic);
  std::getline(in, length);
  // Checked before the length is parsed, so a file of another kind gets this message and not a
  // number conversion error.
  if (magic != "SKYLANES DRAW LIST 1") throw std::runtime_error(std::string(path) + " is not a draw list");
  std::string text(std::stoull(length), '\0');
  // Reads exactly the announced length, which leaves the stream at the first blob byte; blob
  // offsets count from there.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  DrawList list;
  list.index = json::parse(text);
  list.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return list;
}

// The GL state one event needs, in plain arrays and scalars so that apply() can compare fields
// bytewise and keep a copy of the whole. Framebuffers are GL names, with 0 for the window.
struct State {
  bool caps[10] = {};
  GLint blend[6] = {};  // src rgb, dst rgb, src alpha, dst alpha, equation rgb, equation alpha
  GLint depthFunc = 0, cullFaceMode = 0, frontFace = 0, stencilWriteMask = 0;
  bool depthMask = true, colourMask[4] = {};
  GLfloat blendColour[4] = {}, depthRange[2] = {};
  GLint viewport[4] = {}, scissor[4] = {};
  GLuint drawFramebuffer = 0, readFramebuffer = 0;
};
// State::caps, this table and kCapNames share one order; a capability added to one belongs at the
// same place in the others, and the loops over 10 have to grow with them.
constexpr GLenum kCaps[10] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST,
                              GL_POLYGON_OFFSET_FILL, GL_SAMPLE_ALPHA_TO_COVERAGE, GL_MULTISAMPLE, GL_FRAMEBUFFER_SRGB,
                              GL_DITHER};
constexpr const char* kCapNames[10] = {"blend", "depthTest", "cullFace", "scissorTest", "stencilTest",
                                       "polygonOffsetFill", "sampleAlphaToCoverage", "multisample", "framebufferSrgb",
                                       "dither"};

// Sets what differs from `now` (everything when `known` is false).
void apply(const State& s, State& now, bool& known) {
  // The conditional picks the function, glEnable or glDisable, and then calls it with the
  // capability.
  for (int i = 0; i < 10; ++i)
    if (!known || s.caps[i] != now.caps[i]) (s.caps[i] ? glEnable : glDisable)(kCaps[i]);
  // Taking references keeps arrays as arrays, so `sizeof a` covers all their elements. Floats are
  // compared by their bits: 0.0 and -0.0 count as different, which costs a redundant call and
  // nothing else.
  auto differs = [&](const auto& a, const auto& b) { return !known || std::memcmp(&a, &b, sizeof a) != 0; };
  // The six values are compared together, so a change in the factors or in an equation issues both
  // calls.
  if (differs(s.blend, now.blend)) {
    glBlendFuncSeparate(static_cast<GLenum>(s.blend[0]), static_cast<GLenum>(s.blend[1]), static_cast<GLenum>(s.blend[2]),
                        static_cast<GLenum>(s.blend[3]));
    glBlendEquationSeparate(static_cast<GLenum>(s.blend[4]), static_cast<GLenum>(s.blend[5]));
  }
  if (differs(s.blendColour, now.blendColour)) glBlendColor(s.blendColour[0], s.blendColour[1], s.blendColour[2], s.blendColour[3]);
  if (differs(s.depthFunc, now.depthFunc)) glDepthFunc(static_cast<GLenum>(s.depthFunc));
  if (differs(s.depthMask, now.depthMask)) glDepthMask(s.depthMask ? GL_TRUE : GL_FALSE);
  if (differs(s.colourMask, now.colourMask)) glColorMask(s.colourMask[0], s.colourMask[1], s.colourMask[2], s.colourMask[3]);
  if (differs(s.depthRange, now.depthRange)) glDepthRange(s.depthRange[0], s.depthRange[1]);
  if (differs(s.cullFaceMode, now.cullFaceMode)) glCullFace(static_cast<GLenum>(s.cullFaceMode));
  if (differs(s.frontFace, now.frontFace)) glFrontFace(static_cast<GLenum>(s.frontFace));
  if (differs(s.stencilWriteMask, now.stencilWriteMask)) glStencilMask(static_cast<GLuint>(s.stencilWriteMask));
  if (differs(s.viewport, now.viewport)) glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
  if (differs(s.scissor, now.scissor)) glScissor(s.scissor[0], s.scissor[1], s.scissor[2], s.scissor[3]);
  if (differs(s.drawFramebuffer, now.drawFramebuffer)) glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.drawFramebuffer);
  if (differs(s.readFramebuffer, now.readFramebuffer)) glBindFramebuffer(GL_READ_FRAMEBUFFER, s.readFramebuffer);
  // From here `now` stands for what the context holds. Code that sets any of this state without
  // going through apply() makes the next comparison skip a call it needs.
  now = s;
  known = true;
}

// One value of one uniform. `size` counts array elements, not components: a vec4[2] has size 2 and
// eight floats. Only one of the two vectors is filled, depending on `type`.
struct Uniform {
  GLint location = -1;
  GLenum type = 0;
  GLsizei size = 1;
  std::vector<float> floats;
  std::vector<GLint> ints;
};

// One step of the frame, a clear, a draw or a blit; fields of the other kinds keep their defaults.
// `state` and `program` are indices into the replay's tables, while `vao` and the textures are
// already GL names.
struct Event {
  enum Kind { Clear, Draw, Blit } kind = Draw;
  int state = 0;
  // clears
  GLbitfield mask = 0;
  GLfloat colour[4] = {};
  GLfloat depth = 1.0f;
  GLint stencil = 0;
  // draws
  int program = 0;
  GLuint vao = 0;
  GLenum mode = GL_TRIANGLES, indexType = GL_NONE;
  // Only unindexed draws use `first`; an indexed draw starts at the beginning of its element
  // buffer.
  GLint first = 0;
  GLsizei count = 0;
  std::vector<int> uniforms;  // into the replay's uniforms
  std::vector<std::pair<GLint, GLuint>> textures;  // unit, texture
  // How many samples the game's own draw passed, which --check compares with the replay's query.
  std::uint64_t samplesPassed = 0;
  // blits
  GLint source[4] = {}, target[4] = {};
  GLenum filter = GL_NEAREST;
};

// Turns a draw list into GL objects once and then replays its events as often as asked. It needs a
// current context from construction on, and its bookkeeping of the context's state carries over
// from one frame to the next.
class Replay {
 public:
  explicit Replay(const DrawList& list);
  void frame(std::vector<GLuint>* queries = nullptr);
  const std::vector<Event>& events() const { return events_; }

 private:
  GLuint buffer(int blob, GLenum target);
  void setUniform(int program, int index);

  // Held by reference, so the list has to outlive the replay.
  const DrawList& list_;
  std::vector<GLuint> programs_, textures_, framebuffers_;
  // GL buffers by blob number, so vertex inputs that share a blob share its upload.
  std::map<int, GLuint> buffers_;
  std::vector<GLuint> vaos_;
  std::vector<State> states_;
  // `current_` keeps addresses of these elements, so nothing may be added once the first frame has
  // been drawn.
  std::vector<Uniform> uniforms_;
  std::vector<std::vector<const Uniform*>> current_;  // per program: the value each location holds
  std::vector<Event> events_;
  State now_;
  // False until the first apply(), which therefore sets all of the state and relies on no GL
  // default or leftover of the constructor.
  bool known_ = false;
  GLuint program_ = 0;
  // ~0u stands for a binding not yet known, so the first bind on a unit goes through even when it
  // binds texture 0. Recorded units have to lie below 16.
  std::vector<GLuint> unitTexture_ = std::vector<GLuint>(16, ~0u);
};

GLuint compile(GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("a recorded shader does not compile: ") + log);
  }
  return shader;
}

// Returns the GL buffer for a blob and leaves it bound to `target`. A buffer found in the map is
// bound too, since the caller's next step, an attribute pointer or the vertex array's index
// binding, takes whatever is bound.
GLuint Replay::buffer(int blob, GLenum target) {
  if (auto it = buffers_.find(blob); it != buffers_.end()) {
    glBindBuffer(target, it->second);
    return it->second;
  }
  const std::vector<std::uint8_t> bytes = list_.blob(blob);
  GLuint b = 0;
  glGenBuffers(1, &b);
  glBindBuffer(target, b);
  // GL copies the bytes during this call, so the local vector may go when the function returns.
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
  return buffers_[blob] = b;
}

// The order of the sections matters: states look up framebuffers made before them, and events look
// up programs, textures and vertex arrays, so events come last.
Replay::Replay(const DrawList& list) : list_(list) {
  const json& index = list.index;
  for (const json& p : index["programs"]) {
    const GLuint vs = compile(GL_VERTEX_SHADER, p["vertex"].get<std::string>());
    const GLuint fs = compile(GL_FRAGMENT_SHADER, p["fragment"].get<std::string>());
    const GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error("a recorded program does not link");
    // The shaders are still attached, so this only marks them; GL frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    programs_.push_back(id);
  }
  // One empty table per program; setUniform() lengthens it as locations turn up.
  current_.resize(programs_.size());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const json& t : index["textures"]) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    GLint level = 0;
    // Levels are numbered from 0 in the order of the list, each with its own recorded width and
    // height.
    for (const json& l : t["levels"]) {
      const std::vector<std::uint8_t> pixels = list.blob(l["blob"].get<int>());
      glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, l["width"].get<GLsizei>(), l["height"].get<GLsizei>(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, pixels.data());
    }
    // The level range limits sampling to levels that were uploaded. With GL's default maximum
    // level, a mipmapping filter would find a short chain incomplete and not sample the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, t["baseLevel"].get<GLint>());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, t["maxLevel"].get<GLint>());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t["minFilter"].get<GLint>());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t["magFilter"].get<GLint>());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, t["wrapS"].get<GLint>());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, t["wrapT"].get<GLint>());
    textures_.push_back(id);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  for (const json& f : index["framebuffers"]) {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    std::map<GLint, GLuint> made;  // one renderbuffer may be both depth and stencil
    for (auto [key, point] : {std::pair{"colour", GL_COLOR_ATTACHMENT0}, {"depth", GL_DEPTH_ATTACHMENT},
                              {"stencil", GL_STENCIL_ATTACHMENT}}) {
      if (!f.contains(key)) continue;
      const json& a = f[key];
      // A renderbuffer seen for the first time gets a 0 entry here and is created below. If depth
      // and stencil both name renderbuffer 5, the second finds the first one's storage and only
      // attaches it.
      GLuint& rb = made[a["renderbuffer"].get<GLint>()];
      if (!rb) {
        glGenRenderbuffers(1, &rb);
        glBindRenderbuffer(GL_RENDERBUFFER, rb);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, a["samples"].get<GLsizei>(), a["format"].get<GLenum>(),
                                         a["width"].get<GLsizei>(), a["height"].get<GLsizei>());
      }
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, rb);
    }
    // A driver may refuse a recorded format or sample count, and drawing into an incomplete
    // framebuffer would only raise GL errors, so this stops before any frame.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("a recorded framebuffer is not complete here");
    framebuffers_.push_back(id);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A negative index means the window's own framebuffer, GL name 0; an index past the table throws
  // through at().
  auto framebuffer = [&](const json& i) { return i.get<int>() < 0 ? 0u : framebuffers_.at(i.get<std::size_t>()); };
  for (const json& s : index["states"]) {
    State st;
    for (int i = 0; i < 10; ++i) st.caps[i] = s[kCapNames[i]].get<bool>();
    const char* blend[6] = {"blendSrcRgb", "blendDstRgb", "blendSrcAlpha", "blendDstAlpha", "blendEquationRgb",
                            "blendEquationAlpha"};
    for (int i = 0; i < 6; ++i) st.blend[i] = s[blend[i]].get<GLint>();
    st.depthFunc = s["depthFunc"];
    st.cullFaceMode = s["cullFaceMode"];
    st.frontFace = s["frontFace"];
    st.stencilWriteMask = s["stencilWriteMask"];
    st.depthMask = s["depthMask"];
    for (int i = 0; i < 4; ++i) {
      st.colourMask[i] = s["colourMask"][static_cast<std::size_t>(i)];
      st.blendColour[i] = s["blendColour"][static_cast<std::size_t>(i)];
      st.viewport[i] = s["viewport"][static_cast<std::size_t>(i)];
      st.scissor[i] = s["scissor"][static_cast<std::size_t>(i)];
    }
    st.depthRange[0] = s["depthRange"][0];
    st.depthRange[1] = s["depthRange"][1];
    st.drawFramebuffer = framebuffer(s["drawFramebuffer"]);
    st.readFramebuffer = framebuffer(s["readFramebuffer"]);
    states_.push_back(st);
  }
  for (const json& in : index["vertexInputs"]) {
    GLuint vao = 0;
    // The vertex array remembers each attribute's format and source buffer, so a draw later needs
    // a single bind.
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    for (const json& a : in["attributes"]) {
      buffer(a["blob"].get<int>(), GL_ARRAY_BUFFER);
      const auto at = a["index"].get<GLuint>();
      // With a buffer bound, GL reads this pointer argument as a byte offset into that buffer.
      const auto offset = reinterpret_cast<const void*>(a["offset"].get<std::uintptr_t>());
      glEnableVertexAttribArray(at);
      if (a["integer"].get<bool>())
        glVertexAttribIPointer(at, a["size"].get<GLint>(), a["type"].get<GLenum>(), a["stride"].get<GLsizei>(), offset);
      else
        glVertexAttribPointer(at, a["size"].get<GLint>(), a["type"].get<GLenum>(), a["normalized"].get<bool>(),
                              a["stride"].get<GLsizei>(), offset);
    }
    // The element buffer binding belongs to the vertex array, so it has to be made while this one
    // is bound, and the array is unbound before the next is set up.
    if (in.contains("indices")) buffer(in["indices"].get<int>(), GL_ELEMENT_ARRAY_BUFFER);
    glBindVertexArray(0);
    vaos_.push_back(vao);
  }
  // The array buffer binding is not part of a vertex array; the attributes keep the buffers they
  // were given.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  std::map<std::string, int> uniformIndex;  // the same value of the same uniform once
  for (const json& e : index["events"]) {
    Event ev;
    ev.state = e["state"];
    const std::string kind = e["kind"];
    if (kind == "clear") {
      ev.kind = Event::Clear;
      ev.mask = e["mask"];
      for (int i = 0; i < 4; ++i) ev.colour[i] = e["colour"][static_cast<std::size_t>(i)];
      ev.depth = e["depth"];
      ev.stencil = e["stencil"];
    } else if (kind == "blit") {
      ev.kind = Event::Blit;
      ev.mask = e["mask"];
      ev.filter = e["filter"];
      for (int i = 0; i < 4; ++i) {
        ev.source[i] = e["source"][static_cast<std::size_t>(i)];
        ev.target[i] = e["target"][static_cast<std::size_t>(i)];
      }
    } else {
      ev.kind = Event::Draw;
      ev.program = e["program"];
      ev.vao = vaos_.at(e["vertexInput"].get<std::size_t>());
      ev.mode = e["mode"];
      ev.first = e["first"];
      ev.count = e["count"];
      ev.indexType = e["indexType"];
      ev.samplesPassed = e["samplesPassed"];
      const GLuint id = programs_.at(static_cast<std::size_t>(ev.program));
      for (const json& u : e["uniforms"]) {
        // Program index plus the uniform's JSON text, so name, type, size and values all count.
        // nlohmann::json writes object keys sorted, so equal entries give equal text: 40 draws
        // with the same colour in program 2 share one Uniform, and setUniform() can tell equal
        // values by address.
        const std::string key = std::to_string(ev.program) + u.dump();
        auto it = uniformIndex.find(key);
        if (it == uniformIndex.end()) {
          Uniform un;
          // The location is -1 when the linked program has no such active uniform; setUniform()
          // then skips it.
          un.location = glGetUniformLocation(id, u["name"].get<std::string>().c_str());
          un.type = u["type"];
          un.size = u["size"];
          // Types outside this list, such as ints, bools and samplers, are stored as GLint,
          // matching the glUniform*iv calls in setUniform().
          const bool floats = un.type == GL_FLOAT || un.type == GL_FLOAT_VEC2 || un.type == GL_FLOAT_VEC3 ||
                              un.type == GL_FLOAT_VEC4 || un.type == GL_FLOAT_MAT2 || un.type == GL_FLOAT_MAT3 ||
                              un.type == GL_FLOAT_MAT4;
          for (const json& v : u["values"]) {
            if (floats)
              un.floats.push_back(v.get<float>());
            else
              un.ints.push_back(v.get<GLint>());
          }
          uniforms_.push_back(std::move(un));
          // Events store an index and not a pointer, because the vector may still move its
          // elements while it grows.
          it = uniformIndex.emplace(key, static_cast<int>(uniforms_.size()) - 1).first;
        }
        ev.uniforms.push_back(it->second);
      }
      for (const json& t : e["textures"]) {
        const int texture = t["texture"];
        // A negative texture index records an empty unit and becomes texture 0.
        ev.textures.emplace_back(t["unit"].get<GLint>(), texture < 0 ? 0u : textures_.at(static_cast<std::size_t>(texture)));
      }
    }
    events_.push_back(std::move(ev));
  }
}

// Uploads a uniform only if the program does not hold that value yet. Uniform values live in the
// program object and survive a switch to another program, hence one table per program. The
// glUniform calls act on the program in use, so frame() has to select it first.
void Replay::setUniform(int program, int index) {
  const Uniform& u = uniforms_[static_cast<std::size_t>(index)];
  if (u.location < 0) return;
  auto& held = current_[static_cast<std::size_t>(program)];
  // The table is indexed by location and grows to the highest one used; gaps stay null, which
  // matches no uniform, so the first value for a location is always uploaded.
  if (held.size() <= static_cast<std::size_t>(u.location)) held.resize(static_cast<std::size_t>(u.location) + 1, nullptr);
  if (held[static_cast<std::size_t>(u.location)] == &u) return;  // holds this value already
  held[static_cast<std::size_t>(u.location)] = &u;
  const float* f = u.floats.data();
  const GLint* i = u.ints.data();
  switch (u.type) {
    case GL_FLOAT: glUniform1fv(u.location, u.size, f); break;
    case GL_FLOAT_VEC2: glUniform2fv(u.location, u.size, f); break;
    case GL_FLOAT_VEC3: glUniform3fv(u.location, u.size, f); break;
    case GL_FLOAT_VEC4: glUniform4fv(u.location, u.size, f); break;
    case GL_FLOAT_MAT2: glUniformMatrix2fv(u.location, u.size, GL_FALSE, f); break;
    case GL_FLOAT_MAT3: glUniformMatrix3fv(u.location, u.size, GL_FALSE, f); break;
    case GL_FLOAT_MAT4: glUniformMatrix4fv(u.location, u.size, GL_FALSE, f); break;
    case GL_INT_VEC2:
    case GL_BOOL_VEC2: glUniform2iv(u.location, u.size, i); break;
    case GL_INT_VEC3:
    case GL_BOOL_VEC3: glUniform3iv(u.location, u.size, i); break;
    case GL_INT_VEC4:
    case GL_BOOL_VEC4: glUniform4iv(u.location, u.size, i); break;
    default: glUniform1iv(u.location, u.size, i); break;  // int, bool, sampler
  }
}

// Replays all events in recorded order. `queries`, when given, needs one query name per draw
// event, used in the order of the draws. The frame is not presented, so the picture stays in the
// back buffer, where --check reads it.
void Replay::frame(std::vector<GLuint>* queries) {
  std::size_t query = 0;
  for (const Event& e : events_) {
    // Clears and blits need the state too: the scissor and the bound framebuffers affect both, and
    // the write masks affect clears.
    apply(states_[static_cast<std::size_t>(e.state)], now_, known_);
    if (e.kind == Event::Clear) {
      glClearColor(e.colour[0], e.colour[1], e.colour[2], e.colour[3]);
      glClearDepth(e.depth);
      glClearStencil(e.stencil);
      glClear(e.mask);
      continue;
    }
    if (e.kind == Event::Blit) {
      glBlitFramebuffer(e.source[0], e.source[1], e.source[2], e.source[3], e.target[0], e.target[1], e.target[2],
                        e.target[3], e.mask, e.filter);
      continue;
    }
    const GLuint program = programs_[static_cast<std::size_t>(e.program)];
    // Selected before the uniforms below, which would otherwise go to the previous draw's program.
    if (program != program_) glUseProgram(program_ = program);
    for (int u : e.uniforms) setUniform(e.program, u);
    for (const auto& [unit, texture] : e.textures) {
      // Compared by GL name with what the unit held last, also across frames, so draws sharing a
      // texture cost no bind.
      if (unitTexture_[static_cast<std::size_t>(unit)] == texture) continue;
      glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
      glBindTexture(GL_TEXTURE_2D, texture);
      unitTexture_[static_cast<std::size_t>(unit)] = texture;
    }
    glBindVertexArray(e.vao);
    if (queries) glBeginQuery(GL_SAMPLES_PASSED, (*queries)[query++]);
    // GL_NONE marks a draw without indices; otherwise the indices come from the element buffer the
    // vertex array remembers.
    if (e.indexType == GL_NONE)
      glDrawArrays(e.mode, e.first, e.count);
    else
      glDrawElements(e.mode, e.count, e.indexType, nullptr);
    if (queries) glEndQuery(GL_SAMPLES_PASSED);
  }
}

// Returns 0, or 1 when --check finds a difference; bad arguments, files and windows throw and
// reach main().
int run(int argc, char** argv) {
  const char* file = nullptr;
  int warm = 20, frames = 200;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option given last without its number matches no branch here and ends in the usage error,
    // as does a second file name.
    if (a == "--warm" && i + 1 < argc)
      warm = std::atoi(argv[++i]);
    else if (a == "--frames" && i + 1 < argc)
      frames = std::atoi(argv[++i]);
    else if (a == "--check")
      check = true;
    else if (!file && a.rfind("--", 0) != 0)
      file = argv[i];
    else
      throw std::runtime_error("usage: skylanes_bare_replay FILE [--warm N] [--frames N] [--check]");
  }
  if (!file) throw std::runtime_error("usage: skylanes_bare_replay FILE [--warm N] [--frames N] [--check]");
  // Read before SDL starts, because the window's size and sample count come from the list.
  const DrawList list = readDrawList(file);
  const json& window = list.index["window"];
  const int width = window["width"], height = window["height"], samples = window["samples"];

  // Without a display server SDL draws offscreen; the final 0 keeps a driver the caller has
  // already chosen.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  // The game's window: GL 3.3 core, 8-bit colour, 24-bit depth, 8-bit stencil, its multisampling.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  // These attributes count only for windows and contexts created after them, so they all precede
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  SDL_Window* sdlWindow = SDL_CreateWindow("bare replay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                               SDL_WINDOW_HIDDEN);
  SDL_GLContext context = sdlWindow ? SDL_GL_CreateContext(sdlWindow) : nullptr;
  if (!context) throw std::runtime_error(std::string("no GL 3.3 window: ") + SDL_GetError());
  SDL_GL_SetSwapInterval(0);
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(sdlWindow, &drawableWidth, &drawableHeight);
  GLint windowSamples = 0;
  glGetIntegerv(GL_SAMPLES, &windowSamples);
  // The attributes are requests that a driver may answer differently. With another size or sample
  // count, neither the timings nor the pixels and samples could be compared with the game's.
  if (drawableWidth != width || drawableHeight != height || windowSamples != samples)
    throw std::runtime_error("the window is " + std::to_string(drawableWidth) + "x" + std::to_string(drawableHeight) +
                             " with " + std::to_string(windowSamples) + " samples, the game's was " +
                             std::to_string(width) + "x" + std::to_string(height) + " with " + std::to_string(samples));

  // Built after the context, which SDL makes current on creation, and after `list`, which it
  // refers to.
  Replay replay(list);
  for (int i = 0; i < warm; ++i) replay.frame();
  // Waits for the uploads and warm frames, so that their work does not run into the first timed
  // frame.
  glFinish();
  // As BM_LevelFrame: the median frame to glFinish, the median time to hand it over, and
  // the process's CPU time a frame.
  std::vector<double> times, submits;
  timespec cpuStart{}, cpuEnd{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    replay.frame();
    // Taken before glFinish, so it covers issuing the calls; `times` below adds the wait until
    // they are drawn.
    submits.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    glFinish();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
  std::sort(times.begin(), times.end());
  std::sort(submits.begin(), submits.end());
  const json& summary = list.index["summary"];
  std::printf("draws %d, triangles %lld, textures %d\n", summary["draws"].get<int>(), summary["triangles"].get<long long>(),
              summary["textures"].get<int>());
  // With --frames 0 there is no median and nothing to divide by, so the timing lines are left out.
  if (!times.empty()) {
    // The upper of the two middle values for an even count: element 100 of 200.
    std::printf("median_ms %.3f\n", times[times.size() / 2]);
    std::printf("submit_ms %.3f\n", submits[submits.size() / 2]);
    // The nanosecond difference may be negative and still adds up: from 1.9 s to 3.1 s is 2000 -
    // 800 = 1200 ms, or 6 ms a frame over 200 frames.
    std::printf("cpu_ms %.3f\n", (1e3 * static_cast<double>(cpuEnd.tv_sec - cpuStart.tv_sec) +
                                   1e-6 * static_cast<double>(cpuEnd.tv_nsec - cpuStart.tv_nsec)) / frames);
  }

  int status = 0;
  if (check) {
    int draws = 0;
    // The comparison adds 1 for each draw, which gives the number of queries frame() will use.
    for (const Event& e : replay.events()) draws += e.kind == Event::Draw;
    std::vector<GLuint> queries(static_cast<std::size_t>(draws));
    if (draws) glGenQueries(draws, queries.data());
    // A separate frame after the timing, so the queries do not slow the measured ones.
    replay.frame(&queries);
    glFinish();
    int otherSamples = 0, d = 0;
    for (const Event& e : replay.events()) {
      // Skips the same events that frame() gave no query, which keeps `d` in step with the draws.
      if (e.kind != Event::Draw) continue;
      GLuint64 passed = 0;
      glGetQueryObjectui64v(queries[static_cast<std::size_t>(d++)], GL_QUERY_RESULT, &passed);
      if (passed != e.samplesPassed) ++otherSamples;
    }
    const json& frame = list.index["frame"];
    const std::vector<std::uint8_t> game = list.blob(frame["blob"].get<int>());
    std::vector<std::uint8_t> pixels(game.size());
    // The last event may have left another framebuffer bound for reading. This bypasses the state
    // that apply() tracks, so no frame may be replayed after it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    long long differing = 0;
    // Compares four bytes at a time, alpha included; a pixel counts once however many of its
    // channels differ.
    for (std::size_t p = 0; p + 3 < pixels.size(); p += 4) differing += std::memcmp(&pixels[p], &game[p], 4) != 0;
    std::printf("differing_pixels %lld of %lld\n", differing, static_cast<long long>(width) * height);
    std::printf("draws_with_other_sample_counts %d of %d\n", otherSamples, draws);
    // GL keeps an error until it is asked for, and nothing here asks earlier, so this also reports
    // errors from the uploads and the timed frames.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
      std::printf("gl_error %u\n", error);
      status = 1;
    }
    if (differing || otherSamples) status = 1;
    // A list without draws has no sample counts to compare, so it fails instead of passing
    // unproven.
    if (draws == 0) {
      std::printf("no draws to check\n");
      status = 1;
    }
  }
  // The context goes before its window. `replay` is still in scope, but its destructor makes no GL
  // calls.
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(sdlWindow);
  SDL_Quit();
  return status;
}

}  // namespace

// Exit code 2 means the replay could not be run, including JSON and number errors, which derive
// from std::exception; 1 is left for a failed check.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bare replay: %s\n", e.what());
    return 2;
  }
}
