#pragma once

#include <memory>

class IRole;

// A role figure on the table (Model), as the match flow drives it.
class IModel {
 public:
  virtual ~IModel() = default;

  // The very role object the figure shows.
  virtual std::shared_ptr<IRole> role() const = 0;
  // Removes the figure from the table (the object is destroyed).
  virtual void destroyModel() = 0;
};
