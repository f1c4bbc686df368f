/*
 * Keeps a GPU copy of each mesh that has been bound and hands back its vertex array, bound and
 * ready to draw. Bind finds the entry by object slot and uploads only when the handle or revision
 * differs from what the entry recorded. Dead meshes keep their buffers until ReleaseDead is
 * called, which shares Release with the destructor. The GL context must be current for all of
 * this, destruction included.
 */
#include "platform/render/gl/GlMeshCache.h"

#include <vector>

namespace Orvane::Platform {

GlMeshCache::~GlMeshCache() {
    for (auto& [slot, entry] : _entries) Release(entry);
}

void GlMeshCache::Release(Entry& entry) {
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertices);
    glDeleteBuffers(1, &entry.indices);
}

const GlMeshCache::Entry& GlMeshCache::Bind(const Mesh& mesh) {
    Entry& entry = _entries[mesh.handle().index];
    // The slot index alone does not identify a mesh, so the full handle is compared too. A new
    // occupant of the slot keeps the GL names and only replaces their contents.
    if (entry.vertexArray != 0 && entry.mesh == mesh.handle() && entry.revision == mesh.revision()) {
        glBindVertexArray(entry.vertexArray);
        return entry;
    }
    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertices);
        glGenBuffers(1, &entry.indices);
    }
    entry.mesh = mesh.handle();
    entry.revision = mesh.revision();
    const size_t count = mesh.vertices().size();
    std::vector<float> interleaved;
    interleaved.reserve(count * 8);
    // Normals and uvs are read at each vertex index, so both need an element per vertex.
    for (size_t i = 0; i < count; ++i) {
        const Vector3& p = mesh.vertices()[i];
        const Vector3& n = mesh.normals()[i];
        const Vector2& t = mesh.uv()[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
    }
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    // The vertex array records this binding, so it must be bound by now; draws then find the
    // indices through it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(uint32_t)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    entry.indexCount = static_cast<GLsizei>(mesh.triangles().size());
    return entry;
}

void GlMeshCache::ReleaseDead() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (ObjectTable::IsAlive(it->second.mesh)) {
            ++it;
            continue;
        }
        // An Entry does not delete its GL names itself, so they go before the erase.
        Release(it->second);
        it = _entries.erase(it);
    }
}

}  // namespace Orvane::Platform
