// Changes to arrays. The plain forms change the array; those ending in 2 leave it alone and return a changed copy.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace vorlix::ArrayHelper {

// Keeps a parameter out of template deduction, so that T comes from the array alone and the
// argument converts to it: `Add(doubles, 1)` compiles.
template <class T>
using Element = std::type_identity_t<T>;

template <class T>
std::vector<T> Create(std::size_t length) {
  // The elements are value-initialised, so numbers start at 0 and pointers at null.
  return std::vector<T>(length);
}

template <class T>
void Insert(std::vector<T>& array, std::size_t index, Element<T> newElement) {
  // An index equal to the size is allowed and appends. The test comes first because an iterator
  // past the end is undefined.
  if (index > array.size()) throw std::out_of_range("Cannot insert beyond the end of an array");
  array.insert(array.begin() + index, std::move(newElement));
}

template <class T>
void RemoveAt(std::vector<T>& array, std::size_t index) {
  // Here the size itself is refused too, as no element lies there. Later elements move down and
  // keep their order.
  if (index >= array.size()) throw std::out_of_range("Cannot remove beyond the end of an array");
  array.erase(array.begin() + index);
}

template <class T>
void Add(std::vector<T>& array, Element<T> newElement) {
  array.push_back(std::move(newElement));
}

// The new elements are a copy of their own, so an array can be added to itself.
template <class T>
void AddRange(std::vector<T>& array, std::vector<T> newElements) {
  std::ranges::move(newElements, std::back_inserter(array));
}

/// Removes the first equal element. Pointers are equal here when what they point to is.
template <class T>
void Remove(std::vector<T>& array, const Element<T>& element) {
  const auto found = std::ranges::find_if(array, [&](const T& entry) {
    // A null on either side is not dereferenced: two nulls match, a null and an object do not.
    if constexpr (requires { *entry == *element; }) return entry && element ? *entry == *element : entry == element;
    return entry == element;
  });
  if (found != array.end()) array.erase(found);
}

/// Of pointers, only one to the very same object counts.
template <class T>
bool Contains(const std::vector<T>& array, const Element<T>& element) {
  return std::ranges::find(array, element) != array.end();
}

// Uniqueness follows Contains: two pointers to equal but separate objects both go in, although
// Remove would take either for the other.
template <class T>
void AddIfUnique(std::vector<T>& array, Element<T> newElement) {
  if (!Contains(array, newElement)) Add(array, std::move(newElement));
}

// The array comes by value, which is what leaves the caller's alone. A caller that is done with it
// can move it in and save the copy. The other forms ending in 2 work the same way.
template <class T>
std::vector<T> Add2(std::vector<T> array, Element<T> newElement) {
  Add(array, std::move(newElement));
  return array;
}

template <class T>
std::vector<T> AddRange2(std::vector<T> array, std::vector<T> newElements) {
  AddRange(array, std::move(newElements));
  return array;
}

template <class T>
std::vector<T> Insert2(std::vector<T> array, std::size_t index, Element<T> newElement) {
  Insert(array, index, std::move(newElement));
  return array;
}

template <class T>
std::vector<T> Remove2(std::vector<T> array, const Element<T>& element) {
  Remove(array, element);
  return array;
}

template <class T>
std::vector<T> RemoveAt2(std::vector<T> array, std::size_t index) {
  RemoveAt(array, index);
  return array;
}

}  // namespace vorlix::ArrayHelper
