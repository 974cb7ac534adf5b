// The description of the model that a conversion works on, shaped after the header of an exchange file.

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ostrel {

struct st_named_unit {
  static constexpr int32_t kMillimetre = 12;
  static constexpr int32_t kInch = 17;

  std::array<double, 7> dimensional_exponents{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  int32_t unit_kind = 0;
  int32_t second_value = 0;  // meaning not known
};

struct st_model_header {
  std::vector<std::string> descriptions;
  std::string implementation_level;
  std::string name;
  std::string time_stamp;
  std::vector<std::string> authors;
  std::vector<std::string> organisations;
  std::string preprocessor_version;
  std::string originating_system;
  std::string authorisation;
  std::vector<std::string> schemas;

  st_named_unit length_unit{.unit_kind = st_named_unit::kMillimetre, .second_value = 26};
  st_named_unit second_unit{.second_value = 24};
  double unit_scale = 1.0;  // a kernel length, in metres, times this is a length of the part
  double second_factor = 1.0;

  std::array<std::string, 7> leading_texts;
  std::string unit_flag_text = "2";  // "2" millimetre, "1" inch
  std::string unit_name = "MM";      // or "IN"
  std::array<std::string, 7> trailing_texts;

  std::array<double, 2> drawing_extents{};  // x and y
};

inline std::unique_ptr<st_model_header> st_new_model_header() { return std::make_unique<st_model_header>(); }
inline void st_free_model_header(std::unique_ptr<st_model_header>& header) { header.reset(); }

// The model header of the running conversion, or null. Whoever sets one keeps owning it, and sets null before it goes.
st_model_header* GetCurrentModelHeader();
void SetCurrentModelHeader(st_model_header* header);

}  // namespace ostrel
