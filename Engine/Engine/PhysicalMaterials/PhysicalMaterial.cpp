/*
 * Supplies the shared fallback material and turns a material's editable values into those the
 * physics scene takes. Density is not among the values handed over.
 */
#include "PhysicalMaterials/PhysicalMaterial.h"

#include "PhysMaterialProps.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtrTemplates.h"

UPhysicalMaterial::UPhysicalMaterial(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

EPhysicalSurface UPhysicalMaterial::DetermineSurfaceType(const UPhysicalMaterial* PhysicalMaterial)
{
	return PhysicalMaterial ? EPhysicalSurface(PhysicalMaterial->SurfaceType.GetValue()) : SurfaceType_Default;
}

UPhysicalMaterial* UPhysicalMaterial::GetDefaultPhysicalMaterial()
{
	// Weak: an engine shut down and booted again (tests) makes a new one.
	static TWeakObjectPtr<UPhysicalMaterial> Default;
	if (UPhysicalMaterial* Existing = Default.Get())
	{
		return Existing;
	}
	UPhysicalMaterial* Created = NewObject<UPhysicalMaterial>(GetTransientPackage(), FName(TEXT("DefaultPhysicalMaterial")));
	// The weak pointer does not keep the object alive; rooting it stops garbage collection from
	// taking it.
	Created->AddToRoot();
	Default = Created;
	return Created;
}

FPhysMaterialProps UPhysicalMaterial::ToPhysMaterialProps() const
{
	FPhysMaterialProps Props;
	// Friction has only a lower bound, while restitution is held between 0 and 1: 1.5 stays 1.5 as
	// friction but becomes 1 as restitution.
	Props.Friction = FMath::Max(0.0f, Friction);
	Props.Restitution = FMath::Clamp(Restitution, 0.0f, 1.0f);
	Props.SurfaceType = uint8(SurfaceType.GetValue());
	return Props;
}
