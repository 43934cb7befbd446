#pragma once
// Every live particle of every enabled effect as a soft round quad facing the camera, in
// one instanced draw call, blended over the scene without writing depth.
#include "app/desktop/GlHandle.h"
#include "app/desktop/RenderStats.h"
#include "app/desktop/ShaderProgram.h"
#include "app/desktop/StreamBuffer.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace shelter {
class Scene;
}

namespace shelter::app {

class ParticleRenderer {
 public:
  bool Init(std::string& error);
  // `right` and `up` are the camera's axes in the world.
  void Draw(const Scene& scene, const glm::mat4& viewProj, const glm::vec3& right, const glm::vec3& up,
            RenderStats& stats);

 private:
  struct Particle {
    glm::vec4 positionSize;
    glm::vec4 color;
  };
  void Gather(const Scene& scene);

  ShaderProgram program_;
  GlVertexArray vao_;
  StreamBuffer buffer_;
  GLint viewProj_ = -1;
  GLint right_ = -1;
  GLint up_ = -1;
  std::vector<Particle> staging_;
};

}  // namespace shelter::app
