#pragma once

#include <cstring>
#include <string>
#include <typeindex>

namespace engine {

/// Identity of a (receiver, member function) pair, so a listener or delayed call added with
/// a method can be removed with the same method.
struct MethodKey {
    const void* receiver = nullptr;
    std::type_index type = typeid(void);
    std::string bytes;

    template <class C, class M>
    static MethodKey Of(const C* receiver, M method) {
        MethodKey key;
        key.receiver = receiver;
        key.type = typeid(M);
        key.bytes.assign(reinterpret_cast<const char*>(&method), sizeof(M));
        return key;
    }
    bool operator==(const MethodKey& other) const {
        return receiver == other.receiver && type == other.type && bytes == other.bytes;
    }
};

}  // namespace engine
