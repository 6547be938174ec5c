/*
 * Gives the slots of a mesh component dynamic material instances and sets parameters through them.
 * Both parameter setters walk the slots and call CreateDynamicMaterialInstance, which returns the
 * instance already in a slot or creates one and stores it there. Setting a parameter can therefore
 * replace plain materials in the slots.
 */
#include "Components/MeshComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Materials/MaterialInstanceDynamic.h"

UMaterialInstanceDynamic* UPrimitiveComponent::CreateDynamicMaterialInstance(int32 ElementIndex, UMaterialInterface* SourceMaterial, FName OptionalName)
{
	// Slots live on mesh components; other primitives have none to put an instance on.
	UMeshComponent* Mesh = Cast<UMeshComponent>(this);
	if (!Mesh || ElementIndex < 0)
	{
		return nullptr;
	}
	UMaterialInterface* Current = Mesh->GetMaterial(ElementIndex);
	UMaterialInstanceDynamic* Existing = Cast<UMaterialInstanceDynamic>(Current);
	// Handing back the same instance keeps parameters set on it earlier; a different
	// SourceMaterial skips this and puts a new instance in the slot.
	if (Existing && (!SourceMaterial || SourceMaterial == Existing))
	{
		return Existing;
	}
	UMaterialInterface* Parent = SourceMaterial ? SourceMaterial : Current;
	if (!Parent)
	{
		return nullptr;
	}
	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Parent, this, OptionalName);
	if (Instance)
	{
		Mesh->SetMaterial(ElementIndex, Instance);
	}
	return Instance;
}

UMaterialInstanceDynamic* UPrimitiveComponent::CreateAndSetMaterialInstanceDynamic(int32 ElementIndex)
{
	return CreateDynamicMaterialInstance(ElementIndex);
}

UMaterialInstanceDynamic* UPrimitiveComponent::CreateAndSetMaterialInstanceDynamicFromMaterial(int32 ElementIndex, UMaterialInterface* Parent)
{
	// A null Parent must stop here, because passed on it would mean "use the slot's current
	// material".
	return Parent ? CreateDynamicMaterialInstance(ElementIndex, Parent) : nullptr;
}

void UMeshComponent::SetScalarParameterValueOnMaterials(const FName ParameterName, const float ParameterValue)
{
	for (int32 Index = 0; Index < GetNumMaterials(); ++Index)
	{
		// A slot with no material yields null and is skipped.
		if (UMaterialInstanceDynamic* Instance = CreateDynamicMaterialInstance(Index))
		{
			Instance->SetScalarParameterValue(ParameterName, ParameterValue);
		}
	}
}

void UMeshComponent::SetVectorParameterValueOnMaterials(const FName ParameterName, const FVector ParameterValue)
{
	for (int32 Index = 0; Index < GetNumMaterials(); ++Index)
	{
		if (UMaterialInstanceDynamic* Instance = CreateDynamicMaterialInstance(Index))
		{
			// FVector has no alpha, so it is fixed at 1: (0.2, 0.5, 1) becomes (0.2, 0.5, 1, 1).
			Instance->SetVectorParameterValue(ParameterName, FLinearColor(float(ParameterValue.X), float(ParameterValue.Y), float(ParameterValue.Z), 1.0f));
		}
	}
}
