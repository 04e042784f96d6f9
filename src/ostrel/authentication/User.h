// A player's record: an id, and a profile of loosely typed attributes.
#pragma once

#include <string>

#include "platform/runtime/Event.h"
#include "platform/runtime/Json.h"
#include "platform/scene/Sprite.h"

namespace vorlix {

class IUser {
public:
  virtual ~IUser() = default;

  /// Empty until the first login.
  virtual const std::string& Id() const = 0;
  virtual void SetId(std::string id) = 0;

  /// An attribute that the profile lacks reads as empty, or false.
  virtual std::string FirstName() const = 0;
  virtual std::string FullName() const = 0;
  virtual std::string Email() const = 0;
  virtual std::string PictureUrl() const = 0;
  virtual bool HasFacebook() const = 0;
  virtual std::string EarliestCreationDate() const = 0;

  virtual const Sprite& Picture() const = 0;
  virtual void SetPicture(Sprite picture) = 0;

  /// Always an object.
  virtual const Json& Profile() const = 0;
  /// Replaces the profile and raises `ProfileUpdated`, which clearing it does not.
  virtual void SetProfile(Json profile) = 0;
  virtual void ClearProfile() = 0;

  Event<> ProfileUpdated;
};

class User : public virtual IUser {
public:
  User();
  ~User() override;

  const std::string& Id() const override { return _id; }
  void SetId(std::string id) override { _id = std::move(id); }
  std::string FirstName() const override { return TextAttribute("fbFirstName"); }
  std::string FullName() const override { return TextAttribute("fbName"); }
  std::string Email() const override { return TextAttribute("email"); }
  std::string PictureUrl() const override { return TextAttribute("fbPictureUrl"); }
  bool HasFacebook() const override { return BoolAttribute("hasFacebook"); }
  std::string EarliestCreationDate() const override { return TextAttribute("earliestCreationDate"); }
  const Sprite& Picture() const override { return _picture; }
  void SetPicture(Sprite picture) override { _picture = std::move(picture); }
  const Json& Profile() const override { return *_profile; }
  void SetProfile(Json profile) override;
  void ClearProfile() override;

protected:
  std::string TextAttribute(std::string_view key) const;
  /// A value that is no bool reads as false: a profile may be another player's.
  bool BoolAttribute(std::string_view key) const;

private:
  std::string _id;
  Sprite _picture;
  std::unique_ptr<Json> _profile;
};

/// Holds the local player's record: one object for the whole run, refilled at each login.
class IUserModel {
public:
  virtual ~IUserModel() = default;
  virtual IUser& User() const = 0;
};

class UserModel final : public IUserModel {
public:
  explicit UserModel(IUser& user) : _user(user) {}
  IUser& User() const override { return _user; }

private:
  IUser& _user;
};

}  // namespace vorlix
