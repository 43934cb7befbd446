/*
 * Maps a mesh's address to a vertex array with its buffers, filling the entry through Upload when
 * Get finds that it does not hold the mesh asked for. Both need the GL context to be current when
 * there is something to upload.
 */
#include "app/desktop/GpuMeshCache.h"

#include "engine/render/Mesh.h"

#include <glm/vec3.hpp>

#include <vector>

namespace shelter::app {

const GpuMesh& GpuMeshCache::Get(const std::shared_ptr<const Mesh>& owner) {
  GpuMesh& gpu = meshes_[owner.get()];
  // A freed mesh's address can be given to a new one. The old weak reference then locks to null,
  // which differs from `owner`, and the entry is uploaded afresh.
  const auto known = gpu.source.lock();
  if (known != owner) {
    gpu.source = owner;
    Upload(*owner, gpu);
  }
  return gpu;
}

void GpuMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
  // Interleaved position and normal: one buffer, one fetch per vertex.
  std::vector<glm::vec3> interleaved;
  interleaved.reserve(mesh.positions.size() * 2);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    interleaved.push_back(mesh.positions[i]);
    // A vertex without a normal gets one pointing straight up, so the stride stays the same.
    interleaved.push_back(i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.f, 1.f, 0.f));
  }
  // A reused entry keeps its GL objects; glBufferData below replaces their contents.
  if (!gpu.vao) {
    gpu.vao = GlVertexArray::Create();
    gpu.vertices = GlBuffer::Create();
    gpu.indices = GlBuffer::Create();
  }
  glBindVertexArray(gpu.vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(glm::vec3)), interleaved.data(),
               GL_STATIC_DRAW);
  // The vertex array remembers its index buffer, so this binding must happen while it is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  // Two vectors of three floats make 24 bytes, with the normal starting at byte 12.
  constexpr GLsizei stride = 2 * sizeof(glm::vec3);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(sizeof(glm::vec3)));
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
}

}  // namespace shelter::app
