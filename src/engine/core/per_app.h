#pragma once

// State that would otherwise be static belongs to the running application and dies with it. That is what lets a
// test restart the game in one process.
namespace bw {

/// Runs `cleanUp(context)` once, when the application ends. The last one registered runs first.
void AtAppEnd(void (*cleanUp)(void*), void* context = nullptr);
/// Runs every registered clean-up. The engine calls this once its objects are gone.
void EndApp();

/// The application's one `T`, made on first use.
template <class T>
T& PerApp() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtAppEnd([](void* /*context*/) {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// A static variable that starts afresh in each application: `static inline AppStatic<int> nextId;`.
template <class T>
class AppStatic {
public:
    T& operator*() {
        if (!value_) [[unlikely]] {
            value_ = new T();
            AtAppEnd(&Reset, this);
        }
        return *value_;
    }
    T* operator->() { return &**this; }

private:
    static void Reset(void* context) {
        T*& value = static_cast<AppStatic*>(context)->value_;
        delete value;
        value = nullptr;
    }

    T* value_ = nullptr;
};

} // namespace bw
