import Vorlix

LoneDispatcher {}
