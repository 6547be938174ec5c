/*
 * Expands a unit quaternion and an origin into a row-vector matrix whose first three rows are the
 * rotated axes.
 */
#include "Math/QuatRotationTranslationMatrix.h"

FQuatRotationTranslationMatrix::FQuatRotationTranslationMatrix(const FQuat& Q, const FVector& Origin)
{
	const double X2 = Q.X + Q.X;
	const double Y2 = Q.Y + Q.Y;
	const double Z2 = Q.Z + Q.Z;
	const double XX = Q.X * X2;
	const double XY = Q.X * Y2;
	const double XZ = Q.X * Z2;
	const double YY = Q.Y * Y2;
	const double YZ = Q.Y * Z2;
	const double ZZ = Q.Z * Z2;
	const double WX = Q.W * X2;
	const double WY = Q.W * Y2;
	const double WZ = Q.W * Z2;

	// For Q = (0, 0, 0.707, 0.707), ZZ and WZ are 1, so row 0 becomes (0, 1, 0): X turns to Y.
	M[0][0] = 1.0 - (YY + ZZ);
	M[1][0] = XY - WZ;
	M[2][0] = XZ + WY;
	M[3][0] = Origin.X;

	M[0][1] = XY + WZ;
	M[1][1] = 1.0 - (XX + ZZ);
	M[2][1] = YZ - WX;
	M[3][1] = Origin.Y;

	M[0][2] = XZ - WY;
	M[1][2] = YZ + WX;
	M[2][2] = 1.0 - (XX + YY);
	M[3][2] = Origin.Z;

	M[0][3] = 0.0;
	M[1][3] = 0.0;
	M[2][3] = 0.0;
	M[3][3] = 1.0;
}
