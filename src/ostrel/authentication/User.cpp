#include "ostrel/authentication/User.h"

#include <nlohmann/json.hpp>

#include "ostrel/utils/Convert.h"

namespace vorlix {

User::User() : _profile(std::make_unique<Json>(Json::object())) {}

User::~User() = default;

void User::SetProfile(Json profile) {
  *_profile = profile.is_object() ? std::move(profile) : Json::object();
  ProfileUpdated.Raise();
}

void User::ClearProfile() {
  _profile->clear();
}

std::string User::TextAttribute(std::string_view key) const {
  return Convert::ToText(Convert::Member(*_profile, key));
}

bool User::BoolAttribute(std::string_view key) const {
  try {
    return Convert::ToBool(Convert::Member(*_profile, key));
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace vorlix
