// Creates the figures of players' avatars, each of which is a content bundle of its own.
#pragma once

#include <string>

#include "platform/runtime/Subscription.h"

class QQuickItem;

namespace vorlix {

/// The centre gets the view from the front, the other two the view from the side.
enum class TablePosition { Left, Center, Right };

/// A figure is round and fills its parent; its root is an `AvatarContentReference`. It never comes within the call.
/// An avatar that cannot be loaded, or whose id is not a plain one, is replaced by the default avatar.
/// Dropping the handle cancels a request whose figure has not come yet.
class IAvatarService {
public:
  using FigureCallback = Callback<QQuickItem*>;

  virtual ~IAvatarService() = default;

  /// For a seat at the table.
  virtual Subscription InstantiatedAvatar(const std::string& avatarId, TablePosition position, QQuickItem& parent,
                                          FigureCallback onComplete) = 0;
  /// For everywhere else: the same without arms.
  virtual Subscription InstantiatedAvatarUI(const std::string& avatarId, TablePosition position, QQuickItem& parent,
                                            FigureCallback onComplete) = 0;
  virtual Subscription InstantiateDefaultAvatar(TablePosition position, QQuickItem& parent,
                                                FigureCallback onComplete) = 0;
};

}  // namespace vorlix
