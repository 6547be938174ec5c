#include "AI/TargetingAimComponent.h"

#include "AI/MaterialOverrideComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Player/DetectiveMode/PlayerTargetingManager.h"
#include "Player/DetectiveMode/PlayerTargetingModeComponent.h"

UTargetingAimComponent::UTargetingAimComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	bWantsInitializeComponent = true;
}

void UTargetingAimComponent::InitializeComponent()
{
	Super::InitializeComponent();
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	Manager = GameState ? GameState->PlayerTargetingManager.Get() : nullptr;
	if (Manager)
	{
		Manager->AddTargetingAimComponent(this);
	}
}

void UTargetingAimComponent::BeginPlay()
{
	Super::BeginPlay();
	MaterialOverride = GetOwner() ? GetOwner()->FindComponentByClass<UMaterialOverrideComponent>() : nullptr;
	RefreshOutline();
}

void UTargetingAimComponent::UninitializeComponent()
{
	if (Manager)
	{
		Manager->RemoveTargetingAimComponent(this);
	}
	Super::UninitializeComponent();
}

UPrimitiveComponent* UTargetingAimComponent::GetTargetingComponent() const
{
	const AActor* Owner = GetOwner();
	if (!Owner)
	{
		return nullptr;
	}
	if (!TargetingComponentTag.IsNone())
	{
		TArray<UPrimitiveComponent*> Primitives;
		Owner->GetComponents<UPrimitiveComponent>(Primitives);
		for (UPrimitiveComponent* Primitive : Primitives)
		{
			if (Primitive->ComponentHasTag(TargetingComponentTag))
			{
				return Primitive;
			}
		}
	}
	if (UPrimitiveComponent* Root = Cast<UPrimitiveComponent>(Owner->GetRootComponent()))
	{
		return Root;
	}
	return Owner->FindComponentByClass<UPrimitiveComponent>();
}

bool UTargetingAimComponent::CanBeTargeted(const UPlayerTargetingModeComponent* TargetingMode)
{
	const UPrimitiveComponent* Targeting = GetTargetingComponent();
	if (!TargetingMode || !Targeting || !Targeting->WasRecentlyRendered(0.2f) || !bTargetingEnabled)
	{
		return false;
	}
	const FVector ViewLocation = TargetingMode->GetViewLocation();
	const FVector ViewDirection = TargetingMode->GetViewDirection();
	const FVector ToTarget = Targeting->GetComponentLocation() - ViewLocation;
	const double Distance = ToTarget.Size();
	if (Distance >= TargetingMode->MaxDistanceToAim || Distance == TargetingMode->NearFarDistanceBoundary)
	{
		return false;
	}
	const double Required = Distance < TargetingMode->NearFarDistanceBoundary ? TargetingMode->NearTargetingCameraDotProduct : TargetingMode->FarTargetingCameraDotProduct;
	if (FVector::DotProduct(ViewDirection, ToTarget.GetSafeNormal()) <= Required)
	{
		return false;
	}
	// How far the nearest test point lies off the view's axis: 0 dead centre, 2 straight behind.
	auto MeasureTo = [&ViewLocation, &ViewDirection](const FVector& Point) { return float(1.0 - FVector::DotProduct(ViewDirection, (Point - ViewLocation).GetSafeNormal())); };
	if (TargetingCollisionTestSockets.IsEmpty())
	{
		AimMeasure = MeasureTo(Targeting->GetComponentLocation());
	}
	else
	{
		AimMeasure = TNumericLimits<float>::Max();
		for (const FName& Socket : TargetingCollisionTestSockets)
		{
			AimMeasure = FMath::Min(AimMeasure, MeasureTo(Targeting->GetSocketLocation(Socket)));
		}
	}
	return true;
}

bool UTargetingAimComponent::IsVisibleFrom(const UPlayerTargetingModeComponent* TargetingMode) const
{
	const UPrimitiveComponent* Targeting = GetTargetingComponent();
	const UWorld* World = GetWorld();
	if (!TargetingMode || !Targeting || !World)
	{
		return false;
	}
	TArray<FVector> Points;
	for (const FName& Socket : TargetingCollisionTestSockets)
	{
		Points.Add(Targeting->GetSocketLocation(Socket));
	}
	if (Points.IsEmpty())
	{
		Points.Add(Targeting->GetComponentLocation());
	}
	const FVector ViewLocation = TargetingMode->GetViewLocation();
	const FCollisionQueryParams Params(TEXT("TargetingVisibility"), false, TargetingMode->GetOwner());
	for (const FVector& Point : Points)
	{
		FHitResult Hit;
		if (!World->LineTraceSingleByChannel(Hit, ViewLocation, Point, TargetingObjectType, Params) || Hit.GetActor() == GetOwner())
		{
			return true;
		}
	}
	return false;
}

void UTargetingAimComponent::SetAlreadyTargeted(bool IsTargeted)
{
	bAlreadyTargeted = IsTargeted;
	// A target that went through the highlight shows its own outline again.
	if (IsTargeted)
	{
		bOutlineOverride = true;
	}
	RefreshOutline();
}

void UTargetingAimComponent::SetOnlyOutlineAfterTargeted(bool bOnlyAfterTargeted)
{
	bOnlyOutlineAfterTargeted = bOnlyAfterTargeted;
	RefreshOutline();
}

void UTargetingAimComponent::OverrideOutline(bool bOverride)
{
	bOutlineOverride = bOverride;
	RefreshOutline();
}

void UTargetingAimComponent::ShowPostProcessOutline(bool bShow)
{
	bPostProcessOutline = bShow;
	RefreshOutline();
}

void UTargetingAimComponent::RefreshOutline()
{
	const bool bWanted = bPostProcessOutline || (bOutlineOverride && (!bOnlyOutlineAfterTargeted || bAlreadyTargeted));
	if (bWanted == bOutlineShown || !HasBegunPlay())
	{
		return;
	}
	bOutlineShown = bWanted;
	if (MaterialOverride)
	{
		MaterialOverride->OverrideRenderCustomDepth(bWanted, GetClass());
	}
}
