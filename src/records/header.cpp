// The name and the attachments of a record's header.

#include "records/header.h"

namespace ostrel {

RecordName& RecordName::operator=(std::string_view text) {
  text = text.substr(0, text.find('\0')).substr(0, kMaxLength);
  text_ = text.empty() ? Attachment<std::string>() : Attachment<std::string>(std::string(text));
  return *this;
}

void st_copy_header_info(st_header_info& target, const st_header_info& source) {
  std::string name = source.name.empty() ? target.name : source.name;
  target = source;
  target.name = std::move(name);
}

}  // namespace ostrel
