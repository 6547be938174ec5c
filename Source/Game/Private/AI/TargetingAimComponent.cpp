/*
 * Lets the player's targeting mode pick its owner: it chooses the primitive to aim at, registers
 * with the game state's targeting manager, tests aim and line of sight, and drives the outline.
 * Initialisation finds the primitive and the material override that the later calls rely on.
 * CanBeTargeted checks activity, rendering and the aim zone, while IsVisibleFrom traces the line
 * of sight; both can update ScreenCentreDistanceSq. The outline setters change flags and leave the
 * decision to RefreshOutline.
 */
#include "AI/TargetingAimComponent.h"

#include "AI/MaterialOverrideComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/MeshComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/GameplayActivationComponent.h"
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
	bAutoActivate = true;
	bWantsInitializeComponent = true;
}

void UTargetingAimComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	TargetingPrimitive = nullptr;
	if (Owner)
	{
		TArray<UPrimitiveComponent*> Primitives;
		Owner->GetComponents<UPrimitiveComponent>(Primitives);
		// A primitive carrying TargetingComponentTag wins over the type-based choice below; the
		// first one found is taken.
		for (UPrimitiveComponent* Primitive : Primitives)
		{
			if (Primitive->ComponentHasTag(TargetingComponentTag))
			{
				TargetingPrimitive = Primitive;
				break;
			}
		}
		// Without a tagged primitive each pass asks for less: a skeletal mesh, then any mesh, then
		// any primitive. An owner with a capsule and a static mesh but no skeletal mesh gets the
		// static mesh on pass 1, whatever their order.
		for (int32 Pass = 0; Pass < 3 && !TargetingPrimitive; ++Pass)
		{
			for (UPrimitiveComponent* Primitive : Primitives)
			{
				const bool bTakes = Pass == 0 ? Primitive->IsA<USkeletalMeshComponent>() : Pass == 1 ? Primitive->IsA<UMeshComponent>() : true;
				if (bTakes)
				{
					TargetingPrimitive = Primitive;
					break;
				}
			}
		}
	}
	MaterialOverride = Owner ? Owner->FindComponentByClass<UMaterialOverrideComponent>() : nullptr;
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Owner))
	{
		Health->OnDeath.AddUniqueDynamic(this, &UTargetingAimComponent::OnOwnerDeath);
	}
}

void UTargetingAimComponent::BeginPlay()
{
	Super::BeginPlay();
	if (UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(GetOwner()))
	{
		// The owner may have been activated before this binding existed, so its current state is
		// read as well as its later events.
		if (Activation->IsOwnerActive())
		{
			Register();
		}
		Activation->OnActivatedOwner.AddUniqueDynamic(this, &UTargetingAimComponent::OnOwnerActivated);
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UTargetingAimComponent::OnOwnerDeactivated);
	}
	else
	{
		Register();
	}
	TraceObjectTypes = TargetingObjectType;
	const EObjectTypeQuery PawnType = UEngineTypes::ConvertToObjectType(ECC_Pawn);
	if (!TraceObjectTypes.Contains(PawnType))
	{
		TraceObjectTypes.Add(PawnType);
		// Records that pawns were added here and not configured in TargetingObjectType.
		// IsVisibleFrom excuses targets already taken only in this case; otherwise any hit blocks
		// the line.
		bPawnObjectTypeAdded = true;
	}
	// Outline flags set before play began were stored without being shown; this call applies them.
	RefreshOutline();
}

void UTargetingAimComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Unregister();
	UnbindActivation();
	Super::EndPlay(EndPlayReason);
}

void UTargetingAimComponent::Activate(bool bReset)
{
	Super::Activate(bReset);
	// With an activation component, the owner's activation events register it.
	if (HasBegunPlay() && !GetComponentByNameOrClass<UGameplayActivationComponent>(GetOwner()))
	{
		Register();
	}
}

void UTargetingAimComponent::Deactivate()
{
	if (!GetComponentByNameOrClass<UGameplayActivationComponent>(GetOwner()))
	{
		Unregister();
	}
	Super::Deactivate();
}

void UTargetingAimComponent::OnOwnerActivated(AActor* /*Actor*/)
{
	Register();
}

void UTargetingAimComponent::OnOwnerDeactivated(AActor* /*Actor*/)
{
	Unregister();
}

void UTargetingAimComponent::OnOwnerDeath(APawn* /*Pawn*/)
{
	// Unbound first, so a later activation event cannot register the dead owner again.
	UnbindActivation();
	Unregister();
}

void UTargetingAimComponent::Register()
{
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	UPlayerTargetingManager* Manager = GameState ? GameState->PlayerTargetingManager.Get() : nullptr;
	const UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(GetOwner());
	// Checked here as well as in BeginPlay, so no caller can register an owner whose activation
	// component reports it inactive.
	if (Manager && (!Activation || Activation->IsOwnerActive()))
	{
		Manager->AddTargetingAimComponent(this);
		bRegisteredWithManager = true;
	}
}

void UTargetingAimComponent::Unregister()
{
	// The flag turns repeated calls into no-ops, as when EndPlay follows the owner's death.
	if (!bRegisteredWithManager)
	{
		return;
	}
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	if (UPlayerTargetingManager* Manager = GameState ? GameState->PlayerTargetingManager.Get() : nullptr)
	{
		Manager->RemoveTargetingAimComponent(this);
	}
	// Cleared even when the manager can no longer be found, so the component does not go on
	// counting itself as registered.
	bRegisteredWithManager = false;
}

void UTargetingAimComponent::UnbindActivation()
{
	if (UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(GetOwner()))
	{
		Activation->OnActivatedOwner.RemoveDynamic(this, &UTargetingAimComponent::OnOwnerActivated);
		Activation->OnDeactivatedOwner.RemoveDynamic(this, &UTargetingAimComponent::OnOwnerDeactivated);
	}
}

// Gives squared pixels, which order points the same way as true distances without a square root.
// In a 1920 by 1080 viewport a point projected to (1000, 500) lies 40 pixels from the centre on
// each axis, giving 1600 + 1600 = 3200.
float UTargetingAimComponent::GetDistanceToScreenCenterSquared(const FVector& Point) const
{
	const UWorld* World = GetWorld();
	const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
	if (!Player)
	{
		return 0.f;
	}
	FVector2D Screen = FVector2D::ZeroVector;
	Player->ProjectWorldLocationToScreen(Point, Screen, false);
	int32 Width = 0;
	int32 Height = 0;
	Player->GetViewportSize(Width, Height);
	const double DX = Screen.X - double(Width / 2);
	const double DY = Screen.Y - double(Height / 2);
	return float(DX * DX + DY * DY);
}

TArray<FVector> UTargetingAimComponent::GetTestPoints() const
{
	TArray<FVector> Points;
	if (!TargetingPrimitive)
	{
		return Points;
	}
	for (const FName& Socket : TargetingCollisionTestSockets)
	{
		Points.Add(TargetingPrimitive->GetSocketLocation(Socket));
	}
	// Without test sockets the primitive's own location stands in, so a component with a primitive
	// has at least one point to trace.
	if (Points.IsEmpty())
	{
		Points.Add(TargetingPrimitive->GetComponentLocation());
	}
	return Points;
}

bool UTargetingAimComponent::CanBeTargeted(const UPlayerTargetingModeComponent* TargetingMode)
{
	// The null test must come before the rendering test. The aim zone test comes last because it
	// writes ScreenCentreDistanceSq: a target that is inactive, or was not rendered within the
	// last 0.2 s, keeps its earlier value.
	return TargetingPrimitive && IsActive() && TargetingPrimitive->WasRecentlyRendered(0.2f) && PassesAimZoneTest(TargetingMode);
}

bool UTargetingAimComponent::PassesAimZoneTest(const UPlayerTargetingModeComponent* TargetingMode)
{
	if (!TargetingPrimitive || !TargetingMode)
	{
		return false;
	}
	const FVector P = TargetingPrimitive->GetComponentLocation();
	const FVector V = TargetingMode->GetViewLocation();
	const FVector F = TargetingMode->GetViewDirection();
	const FVector ToTarget = P - V;
	const float Distance = float(ToTarget.Size());
	const double LengthSquared = ToTarget.SizeSquared();
	// Normalises by hand: a target practically at the view point gives a zero vector, and so a Cos
	// of 0, instead of a division by zero.
	const FVector N = LengthSquared == 1.0 ? ToTarget : LengthSquared < 1e-8 ? FVector::ZeroVector : ToTarget / FMath::Sqrt(LengthSquared);
	const float Cos = float(FVector::DotProduct(N, F));
	if (Distance >= TargetingMode->MaxDistanceToAim)
	{
		return false;
	}
	const float Boundary = TargetingMode->NearFarDistanceBoundary;
	// Near and far targets have their own minimum dot product, and a larger one means a narrower
	// cone: 0.9 allows about 26 degrees off the view direction, 0.99 about 8.
	if (!(Distance < Boundary && Cos > TargetingMode->NearTargetingCameraDotProduct) && !(Distance > Boundary && Cos > TargetingMode->FarTargetingCameraDotProduct))
	{
		return false;
	}
	if (TargetingCollisionTestSockets.IsEmpty())
	{
		ScreenCentreDistanceSq = GetDistanceToScreenCenterSquared(P);
	}
	else
	{
		// Starting from the largest float lets the first socket replace it; the target ends up
		// with the distance of its socket nearest the screen centre.
		ScreenCentreDistanceSq = TNumericLimits<float>::Max();
		for (const FName& Socket : TargetingCollisionTestSockets)
		{
			ScreenCentreDistanceSq = FMath::Min(ScreenCentreDistanceSq, GetDistanceToScreenCenterSquared(TargetingPrimitive->GetSocketLocation(Socket)));
		}
	}
	return true;
}

bool UTargetingAimComponent::IsVisibleFrom(const UPlayerTargetingModeComponent* TargetingMode)
{
	if (!TargetingMode || !TargetingPrimitive)
	{
		return false;
	}
	const FVector ViewLocation = TargetingMode->GetViewLocation();
	TArray<AActor*> Ignored = TraceActorsToIgnore;
	// The trace starts on the owner itself, whose own collision would otherwise hide it.
	Ignored.AddUnique(GetOwner());
	// The player's own body holds the view point; it never hides a target.
	if (AActor* Viewer = TargetingMode->GetOwner())
	{
		Ignored.AddUnique(Viewer);
	}
	// One clear point is enough, so a target half behind cover still counts as visible. The points
	// are tried in socket order and the search stops at the first clear one.
	for (const FVector& Point : GetTestPoints())
	{
		TArray<FHitResult> Hits;
		UKismetSystemLibrary::LineTraceMultiForObjects(this, Point, ViewLocation, TraceObjectTypes, false, Ignored, TargetingDebugDraw, Hits, true,
			FLinearColor::Red, FLinearColor::Green, 5.f);
		bool bVisible = Hits.IsEmpty();
		if (!bVisible && bPawnObjectTypeAdded)
		{
			// Targets already taken do not hide the ones behind them.
			bVisible = true;
			// The trace returns the hits along the whole line, and each one with an actor has to
			// be excused. Two targeted enemies in front leave the point visible; one targeted
			// enemy and a wall do not.
			for (const FHitResult& Hit : Hits)
			{
				const AActor* HitActor = Hit.GetActor();
				if (!HitActor)
				{
					continue;
				}
				const UTargetingAimComponent* Other = HitActor->FindComponentByClass<UTargetingAimComponent>();
				if (!Other || !Other->IsAlreadyTargeted())
				{
					bVisible = false;
					break;
				}
			}
		}
		if (bVisible)
		{
			// Overwrites the value from PassesAimZoneTest, so the distance now belongs to the
			// first visible point, which need not be the socket nearest the centre.
			ScreenCentreDistanceSq = GetDistanceToScreenCenterSquared(Point);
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
	// The stencil value goes only to an active material override, whereas RefreshOutline just
	// needs one to exist.
	if (MaterialOverride && MaterialOverride->IsActive())
	{
		MaterialOverride->OverrideCustomDepthStencilValue(bOverride ? 1 : 0);
	}
}

void UTargetingAimComponent::ShowPostProcessOutline(bool bShow)
{
	bPostProcessOutline = bShow;
	RefreshOutline();
	if (MaterialOverride && MaterialOverride->IsActive())
	{
		MaterialOverride->EnableCustomDepthStencilValue(bShow);
	}
}

void UTargetingAimComponent::RefreshOutline()
{
	// The post-process outline shows on its own. The override also waits for targeting when
	// bOnlyOutlineAfterTargeted is set: with both flags true and the target not yet taken nothing
	// shows, until SetAlreadyTargeted(true) turns it on.
	const bool bWanted = bPostProcessOutline || (bOutlineOverride && (!bOnlyOutlineAfterTargeted || bAlreadyTargeted));
	// Leaving before bOutlineShown changes matters ahead of play: the wanted state still counts as
	// not shown, so the call from BeginPlay can apply it. Later on, an unchanged state sends
	// nothing to the material override.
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
