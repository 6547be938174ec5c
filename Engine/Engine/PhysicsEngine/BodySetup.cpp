/*
 * Keeps a body's simple shapes and triangles and answers three questions from them: which geometry
 * serves a query, how large the body is, and how much it weighs. Each answer depends on what
 * geometry is present, so adding or removing shapes changes later results without any refresh
 * step. CalculateMass calls CalcAABB when the shapes give no volume, and CalcAABB in turn falls
 * back to the triangles.
 */
#include "PhysicsEngine/BodySetup.h"

#include "PhysicalMaterials/PhysicalMaterial.h"

UBodySetup::UBodySetup(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bDoubleSidedGeometry(false)
{
}

// The geometry outranks the CollisionTraceFlag property, which counts only when shapes and
// triangles both exist. With neither, the second test answers and the result is
// CTF_UseSimpleAsComplex.
ECollisionTraceFlag UBodySetup::GetCollisionTraceFlag() const
{
	if (!HasSimpleCollision() && HasComplexCollision())
	{
		// Triangles alone answer everything, rather than leaving simple queries with nothing.
		return CTF_UseComplexAsSimple;
	}
	if (!HasComplexCollision())
	{
		return CTF_UseSimpleAsComplex;
	}
	return CollisionTraceFlag == CTF_UseDefault ? CTF_UseSimpleAndComplex : ECollisionTraceFlag(CollisionTraceFlag.GetValue());
}

void UBodySetup::AddCollisionFrom(const FKAggregateGeom& FromAggGeom)
{
	AggGeom.SphereElems.Append(FromAggGeom.SphereElems);
	AggGeom.BoxElems.Append(FromAggGeom.BoxElems);
	AggGeom.SphylElems.Append(FromAggGeom.SphylElems);
	AggGeom.ConvexElems.Append(FromAggGeom.ConvexElems);
}

FBox UBodySetup::CalcAABB(const FTransform& Transform) const
{
	// Corners of each element's local box, moved by its own transform and then by Transform.
	FBox Result(ForceInit);
	auto AddBox = [&](const FTransform& Local, const FVector& HalfExtent)
	{
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			// Each bit of Corner picks the sign of one axis: Corner 5 (binary 101) is +X, -Y, +Z.
			const FVector Point((Corner & 1) ? HalfExtent.X : -HalfExtent.X, (Corner & 2) ? HalfExtent.Y : -HalfExtent.Y, (Corner & 4) ? HalfExtent.Z : -HalfExtent.Z);
			Result += Transform.TransformPosition(Local.TransformPosition(Point));
		}
	};
	for (const FKSphereElem& Elem : AggGeom.SphereElems)
	{
		AddBox(Elem.GetTransform(), FVector(Elem.Radius));
	}
	for (const FKBoxElem& Elem : AggGeom.BoxElems)
	{
		AddBox(Elem.GetTransform(), FVector(Elem.X * 0.5, Elem.Y * 0.5, Elem.Z * 0.5));
	}
	for (const FKSphylElem& Elem : AggGeom.SphylElems)
	{
		// Length leaves out the round caps: Radius 10 and Length 40 give a half height of 10 + 20
		// = 30.
		AddBox(Elem.GetTransform(), FVector(Elem.Radius, Elem.Radius, Elem.Radius + Elem.Length * 0.5));
	}
	for (const FKConvexElem& Elem : AggGeom.ConvexElems)
	{
		for (const FVector& Vertex : Elem.VertexData)
		{
			Result += Transform.TransformPosition(Elem.Transform.TransformPosition(Vertex));
		}
	}
	// Still invalid means no shape added a point, so the triangles' vertices set the bounds.
	if (!Result.IsValid)
	{
		for (const FVector& Vertex : TriMeshData.Vertices)
		{
			Result += Transform.TransformPosition(Vertex);
		}
	}
	return Result;
}

float UBodySetup::CalculateMass(const FVector& Scale, const UPhysicalMaterial* Material) const
{
	const float Density = Material ? Material->Density : UPhysicalMaterial::GetDefaultPhysicalMaterial()->Density;
	double Volume = AggGeom.GetVolume(Scale);
	// Without shape volume the scaled bounding box stands in; if that is missing or flat too, the
	// volume is 0 and the floor below decides the mass.
	if (Volume <= 0.0)
	{
		const FBox Box = CalcAABB(FTransform(FQuat::Identity, FVector::ZeroVector, Scale));
		Volume = Box.IsValid ? Box.GetVolume() : 0.0;
	}
	// Big bodies grow lighter than their volume says, so gameplay forces still move them.
	const double Raw = Volume * double(Density) / 1000.0;
	// A volume of 1,000,000 at density 1 gives Raw 1000 and a mass of about 178. The 0.001 floor
	// keeps the mass above zero.
	return float(FMath::Max(FMath::Pow(FMath::Max(Raw, 0.0), 0.75), 0.001));
}
