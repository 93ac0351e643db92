#pragma once

namespace bw::gl {

/// An OpenGL ES 3.0 context that needs no display.
class HeadlessContext {
public:
    /// Throws a `GraphicsError`.
    HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;
    ~HeadlessContext();

    void MakeCurrent() const;

private:
    void* display_;
    void* context_;
};

} // namespace bw::gl
