// How far the connection to the match server has come, as the table shows it.
#pragma once

namespace vorlix {

enum class ConnectionProgress { Started, NoInternet, Attempting, Waiting, Connected, Failed };

}  // namespace vorlix
