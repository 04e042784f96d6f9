// Vectors, rotations and colours, as plain values.
#pragma once

#include <cmath>

namespace vorlix {

struct Vector2 {
  float X = 0;
  float Y = 0;

  bool operator==(const Vector2&) const = default;
  Vector2 operator+(Vector2 other) const { return {X + other.X, Y + other.Y}; }
  Vector2 operator-(Vector2 other) const { return {X - other.X, Y - other.Y}; }
  Vector2 operator*(float factor) const { return {X * factor, Y * factor}; }
  float Dot(Vector2 other) const { return X * other.X + Y * other.Y; }
};

struct Vector3 {
  float X = 0;
  float Y = 0;
  float Z = 0;

  bool operator==(const Vector3&) const = default;
  Vector3 operator+(Vector3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
  Vector3 operator-(Vector3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
  Vector3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
  float Dot(Vector3 other) const { return X * other.X + Y * other.Y + Z * other.Z; }
};

struct Quaternion {
  float X = 0;
  float Y = 0;
  float Z = 0;
  float W = 1;

  bool operator==(const Quaternion&) const = default;
  Quaternion operator+(Quaternion other) const { return {X + other.X, Y + other.Y, Z + other.Z, W + other.W}; }
  Quaternion operator*(float factor) const { return {X * factor, Y * factor, Z * factor, W * factor}; }
  float Dot(Quaternion other) const { return X * other.X + Y * other.Y + Z * other.Z + W * other.W; }
};

struct ColorRGBA {
  float R = 0;
  float G = 0;
  float B = 0;
  float A = 1;

  bool operator==(const ColorRGBA&) const = default;
  ColorRGBA WithAlpha(float alpha) const { return {R, G, B, alpha}; }
};

/// Where something is in the world, and which way it faces.
struct Pose {
  Vector3 Position;
  Quaternion Rotation;
};

template <class T>
concept HasMagnitude = requires(T value) { value.Dot(value); };

float Magnitude(HasMagnitude auto vector) {
  return std::sqrt(vector.Dot(vector));
}

/// Zero for a vector that is too short to have a direction.
template <HasMagnitude Vector>
Vector Normalized(Vector vector) {
  const float magnitude = Magnitude(vector);
  return magnitude > 1e-5f ? vector * (1 / magnitude) : Vector{};
}

}  // namespace vorlix
