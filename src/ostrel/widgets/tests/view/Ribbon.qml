// Another widget's template.
import Vorlix

ArrivingWidget {}
