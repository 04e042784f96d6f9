import Vorlix

Probe {}
