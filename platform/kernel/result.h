// Failures inside the layer are values: a Result holds either a value or the
// reason it could not be made. At the API boundary they become the Win16
// results (0, NULL, FALSE, -1); they never travel as exceptions.
#pragma once

#include "platform/kernel/check.h"

#include <string>
#include <utility>
#include <variant>

namespace w16 {

struct Error {
    std::string message;
};

template <class T> class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<T>(state_); }
    T& value() {
        W16_CHECK(*this);
        return std::get<T>(state_);
    }
    const T& value() const {
        W16_CHECK(*this);
        return std::get<T>(state_);
    }
    const std::string& error() const {
        W16_CHECK(!*this);
        return std::get<Error>(state_).message;
    }

  private:
    std::variant<T, Error> state_;
};

// For operations that yield nothing but may fail.
struct Done {};

} // namespace w16
