#pragma once

#include <memory>

namespace engine {

// Base of everything a Ref can point at. Each object has a life token that dies with it, so handles can tell
// a destroyed object from a live one without touching it. A copy is a new object with a new token.
class Object {
 public:
  Object() : token_(std::make_shared<char>(0)) {}
  Object(const Object&) : token_(std::make_shared<char>(0)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  std::weak_ptr<char> LifeToken() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

}  // namespace engine
