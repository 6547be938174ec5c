/*
 * Writes two render settings to a list of weakly held primitives: the custom-depth flag, governed
 * by a count of requests, and the stencil value, governed by the last write. Both kinds of request
 * are refused while the component is inactive. The owner's death arrives through the health
 * component's event and leads to Deactivate, which clears both settings.
 */
#include "AI/MaterialOverrideComponent.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/Actor.h"

UMaterialOverrideComponent::UMaterialOverrideComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	bAutoActivate = true;
	// Without this flag the engine does not call InitializeComponent, and the death event would
	// never be bound.
	bWantsInitializeComponent = true;
}

void UMaterialOverrideComponent::AddNewPrimitiveComponent(UPrimitiveComponent* MeshComponent)
{
	if (MeshComponent && !Primitives.Contains(MeshComponent))
	{
		Primitives.Add(MeshComponent);
		bPrimitivesChanged = true;
	}
}

bool UMaterialOverrideComponent::OverrideRenderCustomDepth(bool bEnable, UClass* CallerComponentClass)
{
	if (!IsActive() || IgnoreObjectClasses.Contains(CallerComponentClass))
	{
		return false;
	}
	if (bEnable)
	{
		// A primitive added while the count is already above 0 has not been switched on yet. With
		// a count of 2 and one new primitive, the next enable writes the flag to the whole list
		// again and the count becomes 3.
		if (CustomDepthRequestCount == 0 || bPrimitivesChanged)
		{
			SetCustomDepthOnPrimitives(true);
			bPrimitivesChanged = false;
		}
		CustomDepthRequestCount = CustomDepthRequestCount == MAX_int32 ? 0 : CustomDepthRequestCount + 1;
		return true;
	}
	// Surplus releases stop at 0, so they cannot cancel out a later enable.
	CustomDepthRequestCount = FMath::Max(CustomDepthRequestCount - 1, 0);
	if (CustomDepthRequestCount == 0)
	{
		SetCustomDepthOnPrimitives(false);
	}
	return true;
}

void UMaterialOverrideComponent::SetCustomDepthOnPrimitives(bool bEnable)
{
	for (const TWeakObjectPtr<UPrimitiveComponent>& Primitive : Primitives)
	{
		if (UPrimitiveComponent* Component = Primitive.Get())
		{
			Component->SetRenderCustomDepth(bEnable);
		}
	}
}

void UMaterialOverrideComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(GetOwner()))
	{
		Health->OnDeath.AddUniqueDynamic(this, &UMaterialOverrideComponent::OnOwnerDeath);
	}
}

void UMaterialOverrideComponent::OnOwnerDeath(APawn* /*Pawn*/)
{
	Deactivate();
}

void UMaterialOverrideComponent::Deactivate()
{
	Super::Deactivate();
	// Writes to the primitives directly, because the stencil and depth request methods refuse work
	// once the component is inactive.
	for (UPrimitiveComponent* Component : GetPrimitives())
	{
		Component->SetRenderCustomDepth(false);
		Component->SetCustomDepthStencilValue(0);
	}
}

TArray<UPrimitiveComponent*> UMaterialOverrideComponent::GetPrimitives() const
{
	TArray<UPrimitiveComponent*> Alive;
	// Destroyed primitives are skipped here but their entries stay in the list.
	for (const TWeakObjectPtr<UPrimitiveComponent>& Primitive : Primitives)
	{
		if (UPrimitiveComponent* Component = Primitive.Get())
		{
			Alive.Add(Component);
		}
	}
	return Alive;
}

bool UMaterialOverrideComponent::IsStencilExempt(const UPrimitiveComponent* Primitive)
{
	const UStaticMeshComponent* StaticMesh = Cast<UStaticMeshComponent>(Primitive);
	const UStaticMesh* Mesh = StaticMesh ? StaticMesh->GetStaticMesh() : nullptr;
	return Mesh && Mesh->GetNumSections(0) > 0;
}

int32 UMaterialOverrideComponent::StencilValueFor(const UPrimitiveComponent* Primitive, int32 Value)
{
	// An exempt mesh takes a non-zero value only when it is at 0. Writing 5 to one at 0 gives 5;
	// writing 5 again finds it non-zero and gives 0. Other primitives take Value as it is.
	return Value != 0 && Primitive->CustomDepthStencilValue != 0 && IsStencilExempt(Primitive) ? 0 : Value;
}

void UMaterialOverrideComponent::OverrideCustomDepthStencilValue(int32 Value)
{
	if (!IsActive())
	{
		return;
	}
	for (UPrimitiveComponent* Component : GetPrimitives())
	{
		Component->SetCustomDepthStencilValue(StencilValueFor(Component, Value));
	}
}

void UMaterialOverrideComponent::EnableCustomDepthStencilValue(bool bEnable)
{
	if (!IsActive())
	{
		return;
	}
	for (UPrimitiveComponent* Component : GetPrimitives())
	{
		const int32 Current = Component->CustomDepthStencilValue;
		// The step saturates at both ends: MAX_int32 does not overflow and 0 does not go negative.
		// The exemption is applied to the stepped value afterwards.
		const int32 Next = bEnable ? (Current == MAX_int32 ? Current : Current + 1) : FMath::Max(Current - 1, 0);
		Component->SetCustomDepthStencilValue(StencilValueFor(Component, Next));
	}
}
