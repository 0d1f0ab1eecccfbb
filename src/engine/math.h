/*
 * Small value types for positions and rotations. Equality compares floats exactly, without a
 * tolerance.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit on purpose of use: a Vec2 can stand where a Vec3 is expected, with z at 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}
  Vec2 xy() const { return {x, y}; }
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  // Component-wise product (scaling).
  friend Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend bool operator==(Vec3, Vec3) = default;
};

// Rotation as a unit quaternion.
struct Quat {
  float w = 1, x = 0, y = 0, z = 0;

  // Euler angles in degrees, applied about z, then x, then y.
  static Quat fromEuler(Vec3 degrees) {
    // Degrees to half angles in radians, as a quaternion holds the sine and cosine of half the
    // angle: 90 degrees becomes pi / 4.
    constexpr float half = 3.14159265358979f / 360.0f;
    auto axis = [](float angle, float ax, float ay, float az) {
      float s = std::sin(angle), c = std::cos(angle);
      return Quat{c, ax * s, ay * s, az * s};
    };
    // In a product the right factor acts first, so swapping factors changes the rotation.
    return axis(degrees.y * half, 0, 1, 0) * axis(degrees.x * half, 1, 0, 0) * axis(degrees.z * half, 0, 0, 1);
  }
  // Negating the vector part inverts only a quaternion of unit length.
  Quat inverse() const { return {w, -x, -y, -z}; }
  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
  }
  Vec3 rotate(Vec3 v) const {
    // The vector travels as a quaternion with w 0. A turn of 90 degrees about z takes (1, 0, 0) to
    // (0, 1, 0), up to rounding.
    Quat p = *this * Quat{0, v.x, v.y, v.z} * inverse();
    return {p.x, p.y, p.z};
  }
};

}  // namespace engine
