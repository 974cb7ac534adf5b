// The exceptions of the Ci library. They are thrown by value, and each names the operation that failed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <exception>

namespace ostrel::ci {

class Zel_Ci_EXCEPTION : public std::exception {};

class Zel_Ci_ERR_NOMMEE : public Zel_Ci_EXCEPTION {
 public:
  // `where` is a constant text, usually the signature of the operation.
  explicit Zel_Ci_ERR_NOMMEE(const char* where) : where_(where) {}

  const char* where() const { return where_; }
  const char* what() const noexcept override { return error_name(); }
  virtual const char* error_name() const noexcept { return "ERR_NOMMEE"; }
  virtual void print() const { std::fprintf(stderr, "%s : %s\n", where_, error_name()); }

 private:
  const char* where_;
};

template <std::size_t Size>
struct ErrorName {
  constexpr ErrorName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
  char text[Size]{};
};

// An error that differs from its base by its name alone.
template <ErrorName Name, typename Base>
class NamedError : public Base {
 public:
  using Base::Base;
  const char* error_name() const noexcept override { return Name.text; }
};

class Zel_Ci_ERR_SYSTEME : public NamedError<"Erreur Systeme.", Zel_Ci_ERR_NOMMEE> {
 public:
  explicit Zel_Ci_ERR_SYSTEME(const char* where, int code = 0) : NamedError(where), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

class Zel_Ci_ERR_CAST : public NamedError<"ERR_CAST", Zel_Ci_ERR_NOMMEE> {
 public:
  Zel_Ci_ERR_CAST(const char* wanted_class, const char* actual_class)
      : NamedError(wanted_class), actual_(actual_class) {}

  void print() const override {
    NamedError::print();
    if (actual_) std::fprintf(stderr, "Type Reel : %s\n", actual_);
  }

 private:
  const char* actual_;
};

using Zel_Ci_ERR_NEW = NamedError<"ERR_NEW", Zel_Ci_ERR_NOMMEE>;  // An abstract class was to be copied.
using Zel_Ci_ERR_MEMOIRE = NamedError<"Erreur d'allocation memoire", Zel_Ci_ERR_SYSTEME>;
using Zel_Ci_ERR_MATRICE = NamedError<"ERR_MATRICE", Zel_Ci_ERR_NOMMEE>;
using Zel_Ci_ERR_MATRICE_PARAMETRE = NamedError<"ERR_MATRICE_PARAMETRE", Zel_Ci_ERR_MATRICE>;  // A dimension below 1.
using Zel_Ci_ERR_MATRICE_INCOMPATIBLE =
    NamedError<"ERR_MATRICE_INCOMPATIBLE", Zel_Ci_ERR_MATRICE>;  // Sizes or kinds of cell do not agree.
using Zel_Ci_ERR_MATRICE_INVALIDE = NamedError<"ERR_MATRICE_INVALIDE", Zel_Ci_ERR_MATRICE>;  // An operand is empty.
using Zel_Ci_ERR_MATRICE_NONCARREE = NamedError<"ERR_MATRICE_NONCARREE", Zel_Ci_ERR_MATRICE>;
using Zel_Ci_ERR_MATRICE_DETERMINANT =
    NamedError<"ERR_MATRICE_DETERMINANT", Zel_Ci_ERR_MATRICE>;  // The matrix is singular.
using Zel_Ci_ERR_FS = NamedError<"ERR_FS", Zel_Ci_ERR_NOMMEE>;
using Zel_Ci_ERR_FS_TYPE = NamedError<"ERR_FS_TYPE", Zel_Ci_ERR_FS>;  // A degree below 1.
using Zel_Ci_ERR_NON_IMPLEMENTE = NamedError<"ERR_NON_IMPLEMENTE", Zel_Ci_ERR_NOMMEE>;
using Zel_Ci_ERR_LISTE = NamedError<"ERR_LISTE", Zel_Ci_ERR_NOMMEE>;
using Zel_Ci_ERR_LISTE_PARAMETRE = NamedError<"ERR_LISTE_PARAMETRE", Zel_Ci_ERR_LISTE>;
using Zel_Ci_ERR_FS_FICHIER = NamedError<"ERR_FS_FICHIER", Zel_Ci_ERR_FS>;
using Zel_Ci_ERR_FS_INDEFINIS = NamedError<"ERR_FS_INDEFINIS", Zel_Ci_ERR_FS>;
using Zel_Ci_ERR_FS_COORD = NamedError<"ERR_FS_COORD", Zel_Ci_ERR_FS>;
using Zel_Ci_ERR_FS_COPOINT = NamedError<"ERR_FS_COPOINT", Zel_Ci_ERR_FS>;
using Zel_Ci_ERR_FS_BOUCLETTE = NamedError<"ERR_FS_BOUCLETTE", Zel_Ci_ERR_FS>;
using Zel_Ci_ERR_FS_FACETTE = NamedError<"ERR_FS_FACETTE", Zel_Ci_ERR_FS>;
using Zel_Ci_ERR_FS_COQUETTE = NamedError<"ERR_FS_COQUETTE", Zel_Ci_ERR_FS>;
using Zel_Ci_ERR_FS_POLYEDRE = NamedError<"ERR_FS_POLYEDRE", Zel_Ci_ERR_FS>;

}  // namespace ostrel::ci
