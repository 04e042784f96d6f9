// A widget's template.
import Vorlix

ArrivingWidget {}
