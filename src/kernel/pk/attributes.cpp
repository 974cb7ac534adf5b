/*
 * Answers the PK_ calls that define attributes, attach them to entities, and read or write their
 * fields. Each call runs its work inside `Call`, which supplies the session and turns a thrown
 * error into a code. Definitions are loose entities of the session, found by name, while
 * attributes live in the table of the body that owns them and are chained from their element. The
 * typed field calls all go through `FieldOf`, which checks the field against the definition before
 * its values are touched.
 */
#include "kernel/pk/attributes.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <variant>

#include "kernel/pk/call.h"

namespace ostrel {

using namespace kernel;

namespace {

// What the interface adds to the field types of transmit data.
constexpr int kFieldTypeOffset = PK_ATTRIB_field_integer_c - static_cast<int>(AttributeFieldType::Integer);

// Gives the values in place, so that readers and writers share the same checks. The index is
// tested before the type is read: with two fields, 0 and 1 are looked up and 2 fails at once. The
// reference points into the body's attribute and is meant for use within the same call.
AttributeValues& FieldOf(Session& session, Tag attrib, std::size_t field, AttributeFieldType type) {
  const auto [kind, index, body] = session.Find(attrib, Kind::Attribute);
  Attribute& attribute = body->attributes[index];
  const std::vector<AttributeFieldType>& types = attribute.definition->fields;
  Require(field < types.size() && types[field] == type, PK_ERROR_bad_field, "the attribute has no such field");
  return LoadValues(attribute, body->stored->nodes())[field];
}

// `Held` is the type in which the field keeps its values, and `Answer` the one that the caller
// receives. A field that holds some other alternative answers empty rather than failing.
template <typename Answer, typename Held>
PkResult<Answer> AskField(std::string_view function, Tag attrib, std::size_t field, AttributeFieldType type) {
  return Call(function, [&](Session& session) {
    const Held* values = std::get_if<Held>(&FieldOf(session, attrib, field, type));
    return values != nullptr ? Answer(values->begin(), values->end()) : Answer();
  });
}

// The new values replace the old ones as a whole, whatever their number. They are copied into a
// `Held`, so the caller's span or view need not outlive the call.
template <typename Held, typename Values>
PK_ERROR_code_t SetField(std::string_view function, Tag attrib, std::size_t field, AttributeFieldType type,
                         Values values) {
  return Call(function,
              [&](Session& session) { FieldOf(session, attrib, field, type) = Held(values.begin(), values.end()); });
}

}  // namespace

PkResult<PK_ENTITY_t> PK_ATTDEF_find(std::string_view name) {
  // `__func__` is passed from outside the lambda, because inside it would name the lambda's own
  // operator and not the PK_ call.
  return Call(__func__, [&](Session& session) { return session.FindDefinition(name); });
}

PkResult<PK_ENTITY_t> PK_ATTDEF_create(const PK_ATTDEF_sf_t& definition) {
  return Call(__func__, [&](Session& session) {
    // `AddDefinition` would quietly answer the tag of the older definition, so a taken name has to
    // be refused before it is reached.
    Require(session.FindDefinition(definition.name) == PK_ENTITY_null, PK_ERROR_existing_attr_type,
            "a definition of this name exists");
    auto made = std::make_shared<AttributeDefinition>();
    made->name = definition.name;
    made->owner_classes.assign(definition.owner_types.begin(), definition.owner_types.end());
    for (const PK_ATTRIB_field_t type : definition.field_types) {
      // The order is kept, because a field is later addressed by its position here. The offset
      // maps PK_ATTRIB_field_integer_c to `Integer`, and 5902 to the value after it.
      made->fields.push_back(static_cast<AttributeFieldType>(type - kFieldTypeOffset));
    }
    return session.AddDefinition(made);
  });
}

PkResult<PK_ATTDEF_sf_t> PK_ATTDEF_ask(PK_ENTITY_t attdef) {
  return Call(__func__, [&](Session& session) {
    const AttributeDefinition& definition = *session.LooseAs<DefinitionPtr>(attdef);
    PK_ATTDEF_sf_t answer{definition.name};
    for (const int owner : definition.owner_classes) answer.owner_types.push_back(static_cast<PK_CLASS_t>(owner));
    for (const AttributeFieldType type : definition.fields) {
      // Types of received definitions beyond the three named constants go through the same shift.
      // The enum has a fixed underlying type, so it can hold them.
      answer.field_types.push_back(static_cast<PK_ATTRIB_field_t>(static_cast<int>(type) + kFieldTypeOffset));
    }
    return answer;
  });
}

PkResult<PkTags> PK_ENTITY_ask_attribs(PK_ENTITY_t entity, PK_ENTITY_t attdef) {
  return Call(__func__, [&](Session& session) {
    // A null definition leaves the name null, which lets every attribute through the test below.
    const std::string* name = attdef == PK_ENTITY_null ? nullptr : &session.LooseAs<DefinitionPtr>(attdef)->name;
    const Element* element = session.ElementOf(entity);
    HeldBody* body = session.Find(entity).body;
    PkTags attribs;
    // Follows the chain of the element through `next`. An entity that is no element starts at
    // kNone, so its body, which is null for a loose one, is not touched.
    for (Index i = element != nullptr ? element->first_attribute : kNone; i != kNone; i = body->attributes[i].next) {
      // Compared by name and not by pointer, since an attribute may hold another definition object
      // than the one the session has under that name.
      if (name == nullptr || body->attributes[i].definition->name == *name) {
        attribs.push_back(session.TagOf(*body, Kind::Attribute, i));
      }
    }
    return attribs;
  });
}

PkResult<PK_ENTITY_t> PK_ATTRIB_create_empty(PK_ENTITY_t entity, PK_ENTITY_t attdef) {
  return Call(__func__, [&](Session& session) {
    const DefinitionPtr& definition = session.LooseAs<DefinitionPtr>(attdef);
    const std::vector<int>& owners = definition->owner_classes;
    Element* element = session.ElementOf(entity);
    // An empty list of owners admits any element. Loose entities and geometry have no element and
    // are refused here, before their body is needed below.
    Require(element != nullptr && (owners.empty() || std::ranges::count(owners, session.ClassOf(entity)) > 0),
            PK_ERROR_wrong_entity, "the entity cannot own such an attribute");
    HeldBody& body = *session.Find(entity).body;
    return session.TagOf(body, Kind::Attribute, body.Attach(*element, {definition}));
  });
}

PkResult<PK_ENTITY_t> PK_ATTRIB_ask_attdef(PK_ENTITY_t attrib) {
  return Call(__func__, [&](Session& session) {
    const Entity found = session.Find(attrib, Kind::Attribute);
    // Answers the tag that the session keeps for the name, whose definition may be another object
    // than the attribute's own.
    return session.FindDefinition(found.body->attributes[found.index].definition->name);
  });
}

PkResult<PkArray<std::int32_t>> PK_ATTRIB_ask_ints(PK_ENTITY_t attrib, std::size_t field) {
  return AskField<PkArray<std::int32_t>, std::vector<std::int32_t>>(__func__, attrib, field,
                                                                    AttributeFieldType::Integer);
}

PkResult<PkArray<double>> PK_ATTRIB_ask_doubles(PK_ENTITY_t attrib, std::size_t field) {
  return AskField<PkArray<double>, std::vector<double>>(__func__, attrib, field, AttributeFieldType::Real);
}

PkResult<std::string> PK_ATTRIB_ask_string(PK_ENTITY_t attrib, std::size_t field) {
  return AskField<std::string, std::string>(__func__, attrib, field, AttributeFieldType::String);
}

PK_ERROR_code_t PK_ATTRIB_set_ints(PK_ENTITY_t attrib, std::size_t field, std::span<const std::int32_t> values) {
  return SetField<std::vector<std::int32_t>>(__func__, attrib, field, AttributeFieldType::Integer, values);
}

PK_ERROR_code_t PK_ATTRIB_set_doubles(PK_ENTITY_t attrib, std::size_t field, std::span<const double> values) {
  return SetField<std::vector<double>>(__func__, attrib, field, AttributeFieldType::Real, values);
}

PK_ERROR_code_t PK_ATTRIB_set_string(PK_ENTITY_t attrib, std::size_t field, std::string_view text) {
  return SetField<std::string>(__func__, attrib, field, AttributeFieldType::String, text);
}

}  // namespace ostrel
