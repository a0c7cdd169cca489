// Base of every scene object: shared ownership through std::shared_ptr and one 32-bit value that
// the application keeps on it (the garden elements store their unique id there).
#pragma once

#include <cstdint>
#include <memory>

namespace rm {

class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void SetAppData(std::uint32_t data) { m_appData = data; }
    std::uint32_t GetAppData() const { return m_appData; }

protected:
    Object() = default;

private:
    std::uint32_t m_appData = 0;
};

}  // namespace rm
