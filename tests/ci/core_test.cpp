/*
 * Checks the geometry classes on small examples: type codes and casts, value comparison, lists,
 * vectors, matrices and Chebyshev collocation. The tests share no fixture, and each builds the
 * objects it needs. Within a test the order of the steps counts, because later expectations often
 * rest on what earlier calls left in the same object.
 */
#include <gmock/gmock.h>

#include "ci/core/tcheby.h"
#include "ci/surfaces/s_nurbs.h"

namespace ostrel::ci {
namespace {

using ::testing::ElementsAre;

// The accepted codes are growing prefixes of one code, from the empty one on. A cast of null gives
// null, whereas a cast to a class the object does not belong to throws.
TEST(CiObjects, ClassTestsAndCastsGoByTheTypeCode) {
  const C_BSPLINE curve;
  for (const char* code : {"", "6", "629", "6294", "62942"}) EXPECT_TRUE(curve.is_a(code)) << code;
  EXPECT_FALSE(curve.is_a(kC_BEZRATIO.code));
  EXPECT_FALSE(curve.is_a(nullptr));
  EXPECT_STREQ(curve.clone()->class_name(), "C_BSPLINE");

  const PATCHR rational;
  EXPECT_EQ(cast<Ci_MAT_MPOINT>(&rational), &rational);
  EXPECT_EQ(cast<PATCH>(nullptr), nullptr);
  EXPECT_THROW(cast<PATCH>(&rational), Zel_Ci_ERR_CAST);
}

// Coordinates 0.00005 apart count as equal and 0.0002 apart do not; equal coordinates in different
// classes are not equal either. Duplicating also gives the duplicate an attachment of its own,
// while the copy constructor leaves it out.
TEST(CiObjects, CompareByValue) {
  EXPECT_TRUE(POINT(1, 2, 3).is_equal(POINT(1.00005, 2, 3)));
  EXPECT_FALSE(POINT(1, 2, 3).is_equal(POINT(1.0002, 2, 3)));
  EXPECT_FALSE(POINT(1, 2, 3).is_equal(COORD(1, 2, 3)));
  EXPECT_EQ(POINT().byte_sum(), 1);

  Ci_MAT_DOUBLE matrix(std::vector{1.0, 2.0});
  matrix.attach(std::make_shared<POINT>(1, 2, 3));
  const auto duplicate = matrix.duplique_objet();
  EXPECT_TRUE(duplicate->is_equal(matrix));
  EXPECT_EQ(duplicate->byte_sum(), matrix.byte_sum());
  EXPECT_NE(duplicate->attachment(), matrix.attachment());
  EXPECT_EQ(Ci_MAT_DOUBLE(matrix).attachment(), nullptr);
  matrix(2) = 3;
  EXPECT_FALSE(duplicate->is_equal(matrix));
}

TEST(CiObjects, ListsAreRings) {
  LISTE first, second;
  first.set_next(&second);
  second.set_next(&first);
  EXPECT_EQ(Ci_ITER(first)(2), &second);
  // Position 3 throws instead of going round to the first element. The braces matter: with
  // parentheses this statement would declare a new variable called first.
  EXPECT_THROW(Ci_ITER{first}(3), Zel_Ci_ERR_LISTE);
  EXPECT_EQ(LISTE(first).next(), &second);
}

// Reading the length before each change would expose a stale stored one. The vector goes from (0,
// 0, -2) to (0, 0, 6), then to (8, 0, 6), whose length is 10.
TEST(CiPoints, AVectorForgetsItsLengthWhenItChanges) {
  L_VECTEUR vector = L_VECTEUR::echelle(COORD(0, 0, 1), -2);
  EXPECT_EQ(vector.longueur(), 2);
  vector *= -3;
  EXPECT_EQ(vector.longueur(), 6);
  vector.set_x(8);
  EXPECT_EQ(vector.longueur(), 10);
  EXPECT_EQ(U_VECTEUR(Zel_Point3D(0, 0, 1e-16)).z(), 0);
  EXPECT_FALSE(POINT().depuis_homogene(M_POINT(POINT(1, 2, 3), 2)));
}

TEST(CiMatrices, ResizeKeepsOrResetsAndAFailureChangesNothing) {
  Ci_MAT_DOUBLE matrix(std::vector{5.0, 7.0});
  matrix.newdim(3, 2);
  // Cells keep their row and column, not their place in the sequence: 7 stays at the start of row
  // 2 and so moves from second to third.
  EXPECT_THAT(matrix.cells(), ElementsAre(5, 0, 7, 0, 0, 0));
  EXPECT_THROW(matrix.setdim(0, 5), Zel_Ci_ERR_MATRICE_PARAMETRE);
  EXPECT_THROW(matrix.newdim(2'000'000'000, 2'000'000'000), Zel_Ci_ERR_MEMOIRE);
  EXPECT_THROW(matrix.inverse(), Zel_Ci_ERR_MATRICE_NONCARREE);
  EXPECT_THROW(MAT_INT().assign(matrix), Zel_Ci_ERR_MATRICE_INCOMPATIBLE);
  EXPECT_THROW(matrix * Ci_MAT_MPOINT(3, 1), Zel_Ci_ERR_MATRICE_INCOMPATIBLE);
  matrix.init_cells(2, 2);
  // Six cells, with the 5 still first, show that the failed calls above left the matrix as it was.
  EXPECT_THAT(matrix.cells(), ElementsAre(5, 0, 0, 0, 0, 0));
  matrix.assign(Ci_MAT_DOUBLE());
  EXPECT_THROW(matrix.raz(), Zel_Ci_ERR_MATRICE_INVALIDE);
}

TEST(CiMatrices, InvertWithPivoting) {
  Ci_MAT_DOUBLE matrix(2, 2);
  EXPECT_THROW(matrix.inverse(), Zel_Ci_ERR_MATRICE_DETERMINANT);
  // The 0 in the first pivot's place makes a row exchange necessary. The determinant is -8, which
  // gives 1 / -8 = -0.125 as the first cell.
  std::ranges::copy(std::array{0.0, 2.0, 4.0, 1.0}, matrix.cells().begin());
  matrix.inverse();
  EXPECT_THAT(matrix.cells(), ElementsAre(-0.125, 0.25, 0.5, 0));
}

TEST(CiChebyshev, TheInverseTurnsSamplesIntoControlPoints) {
  EXPECT_NEAR(Ci_TCHEBY::para(3, 1), 0.2928932188, 1e-10);
  EXPECT_NEAR(Ci_TCHEBY::para(5, 4), 0.8660254038, 1e-10);
  EXPECT_THROW(Ci_TCHEBY::para(0, 0), Zel_Ci_ERR_FS_TYPE);
  constexpr int kDegree = 12;
  Ci_MAT_MPOINT samples(kDegree + 1, 1);
  // Cells are numbered from 1. The samples lie on the line x = t, so the control points must come
  // out evenly spaced: number 3 of 0 to 12 at 0.25.
  for (int k = 0; k <= kDegree; ++k) samples(k + 1) = POINT(Ci_TCHEBY::para(kDegree, k), 0, 0);
  const Ci_MAT_MPOINT control = Ci_TCHEBY::InverseCollocation(kDegree) * samples;
  for (int k = 0; k <= kDegree; ++k) EXPECT_NEAR(control(k + 1).x(), 1.0 * k / kDegree, 1e-10);
}

}  // namespace
}  // namespace ostrel::ci
