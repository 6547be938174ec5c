// The global function library's world operations: radial damage and impulse with the game's
// rules, the asynchronous line trace node, navigation, geometry and screen helpers.

#include "Core/Library/GlobalFunctionLibrary.h"

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/PrimitiveComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Library/AsyncLineTraceLatentAction.h"
#include "Core/DamageableCheckInterface.h"
#include "Core/Framework/MyPlayerController.h"
#include "DestructibleComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/OverlapResult.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/Actor.h"
#include "GameFramework/MovementComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GenericPlatform/GenericApplication.h"
#include "Kismet/GameplayStatics.h"
#include "NavFilters/NavigationQueryFilter.h"
#include "NavigationData.h"
#include "NavigationSystem.h"
#include "SceneView.h"
#include "Weapons/Inventory/ExplodingItem.h"
#include "Weapons/Damage/MyDamageType.h"
#include "WorldCollision.h"

namespace GlobalFunctionLibraryWorldPrivate
{
UWorld* WorldOf(const UObject* WorldContextObject)
{
	return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
}

FVector RootLocationOf(const AActor* Actor)
{
	const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

// The runtime library's rand as the game has always drawn it: 15 bits over 32767, 0..1.
float RandomUnit()
{
	return float(FMath::Rand() & 0x7fff) / 32767.0f;
}

// The navigation data of the pawn's agent, with the system that holds it; null when either is missing.
ANavigationData* PawnNavData(const UObject* WorldContext, const APawn* Pawn, UNavigationSystemV1*& OutNavSys)
{
	OutNavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(WorldOf(WorldContext));
	if (!OutNavSys || !Pawn)
	{
		return nullptr;
	}
	return OutNavSys->GetNavDataForProps(UNavigationSystemV1::GetNavAgentPropertiesForActor(Pawn));
}

bool ProjectOnNavData(UNavigationSystemV1& NavSys, const ANavigationData& NavData, const FVector& Point, FVector& Location, TSubclassOf<UNavigationQueryFilter> FilterClass, const FVector& Extent)
{
	FNavLocation Projected;
	if (!NavSys.ProjectPointToNavigation(Point, Projected, Extent, &NavData, UNavigationQueryFilter::GetQueryFilter(NavData, FilterClass)))
	{
		return false;
	}
	Location = Projected.Location;
	return true;
}

ECommonScreenResolutionType ClassifyResolution(double Width, double Height)
{
	if (Width == 1280.0 && Height == 720.0)
	{
		return ECommonScreenResolutionType::HD;
	}
	if (Width < 1920.0 && Height < 1080.0)
	{
		return ECommonScreenResolutionType::FullHDLess;
	}
	if (Width == 1920.0 && Height == 1080.0)
	{
		return ECommonScreenResolutionType::FullHD;
	}
	if (Width > 1920.0 && Width <= 2560.0 && Height > 1080.0 && Height <= 1440.0)
	{
		return ECommonScreenResolutionType::FullHDPlus;
	}
	if (Width > 2560.0 && Width <= 3840.0 && Height > 1440.0 && Height <= 2160.0)
	{
		return ECommonScreenResolutionType::UHDPlus;
	}
	if (Width > 3840.0 && Height > 2160.0)
	{
		return ECommonScreenResolutionType::UHD4KPlus;
	}
	return ECommonScreenResolutionType::NotDefined;
}
} // namespace GlobalFunctionLibraryWorldPrivate

// ---- Radial damage ----

namespace GlobalFunctionLibraryWorldPrivate
{
// The game's radial damage: victims by the damage type's own channel, their reached components
// gathered first and dealt once per actor, the forced target last whatever stands in its way.
bool DealRadialDamage(const UObject* WorldContextObject, const FVector& Origin, const FRadialDamageParams& DamageParams, const FRadialDamageParams& DifficultyDamageParams, TSubclassOf<UMyDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, TArray<AActor*>& AffectedActors, AActor* ForcedTarget, AActor* DamageCauser, AController* InstigatedByController)
{
	FCollisionQueryParams SphereParams(SCENE_QUERY_STAT(RadialDamage), false);
	SphereParams.AddIgnoredActors(IgnoreActors);

	UClass* const TypeClass = DamageTypeClass.Get() ? DamageTypeClass.Get() : UMyDamageType::StaticClass();
	const ECollisionChannel Channel = GetDefault<UMyDamageType>(TypeClass)->RadialDamageChannel;

	UWorld* World = WorldOf(WorldContextObject);
	if (!World)
	{
		return false;
	}
	TArray<FOverlapResult> Overlaps;
	World->OverlapMultiByChannel(Overlaps, Origin, FQuat::Identity, Channel, FCollisionShape::MakeSphere(DamageParams.OuterRadius), SphereParams);

	// Actors in the order they were first reached, each with the hits of its reached components.
	TArray<AActor*> Victims;
	TArray<TArray<FHitResult>> VictimHits;
	for (const FOverlapResult& Overlap : Overlaps)
	{
		AActor* const Actor = Overlap.GetActor();
		UPrimitiveComponent* const Component = Overlap.GetComponent();
		if (!Actor || !Actor->CanBeDamaged() || Actor == DamageCauser || !IsValid(Component))
		{
			continue;
		}
		FHitResult Hit;
		if (!UGlobalFunctionLibrary::CheckComponentDamageable(WorldContextObject, Component, Origin, IgnoreActors, Channel, Hit))
		{
			continue;
		}
		int32 VictimIndex = Victims.Find(Actor);
		if (VictimIndex == INDEX_NONE)
		{
			VictimIndex = Victims.Add(Actor);
			VictimHits.AddDefaulted();
		}
		VictimHits[VictimIndex].Add(Hit);
	}
	if (ForcedTarget && !Victims.Contains(ForcedTarget))
	{
		FHitResult Hit;
		Hit.ImpactPoint = RootLocationOf(ForcedTarget);
		Victims.Add(ForcedTarget);
		VictimHits.Add({Hit});
	}
	if (Victims.IsEmpty())
	{
		return false;
	}

	for (int32 Index = 0; Index < Victims.Num(); ++Index)
	{
		AActor* const Victim = Victims[Index];
		if (!IsValid(Victim))
		{
			// An earlier victim's death took it along.
			continue;
		}
		FRadialDamageEvent DamageEvent;
		DamageEvent.DamageTypeClass = TypeClass;
		DamageEvent.Origin = Origin;
		DamageEvent.Params = DamageParams;
		DamageEvent.ComponentHits = VictimHits[Index];
		if (UHealthComponent* Health = Victim->FindComponentByClass<UHealthComponent>())
		{
			// The player's own pawn takes the damage chosen for the difficulty.
			float Amount = DamageParams.BaseDamage;
			if (Cast<APlayerController>(Victim->GetInstigatorController()))
			{
				Amount = DifficultyDamageParams.BaseDamage;
				DamageEvent.Params = DifficultyDamageParams;
			}
			Health->TakeDamage(Amount, DamageEvent, InstigatedByController, DamageCauser);
		}
		else
		{
			Victim->TakeDamage(DamageParams.BaseDamage, DamageEvent, InstigatedByController, DamageCauser);
		}
	}
	AffectedActors = Victims;
	return true;
}
} // namespace GlobalFunctionLibraryWorldPrivate

bool UGlobalFunctionLibrary::ApplyRadialDamageForcedTarget(const UObject* WorldContextObject, const FVector& Origin, const FRadialDamageParams& DamageParams, const FRadialDamageParams& DifficultyDamageParams, TSubclassOf<UMyDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, TArray<AActor*>& AffectedActors, AActor* ForcedTarget, AActor* DamageCauser, AController* InstigatedByController)
{
	return GlobalFunctionLibraryWorldPrivate::DealRadialDamage(WorldContextObject, Origin, DamageParams, DifficultyDamageParams, DamageTypeClass, IgnoreActors, AffectedActors, ForcedTarget, DamageCauser, InstigatedByController);
}

bool UGlobalFunctionLibrary::ApplyRadialDamage(const UObject* WorldContextObject, const FVector& Origin, const FRadialDamageParams& DamageParams, TSubclassOf<UMyDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, TArray<AActor*>& AffectedActors, AActor* DamageCauser, AController* InstigatedByController)
{
	return GlobalFunctionLibraryWorldPrivate::DealRadialDamage(WorldContextObject, Origin, DamageParams, DamageParams, DamageTypeClass, IgnoreActors, AffectedActors, nullptr, DamageCauser, InstigatedByController);
}

bool UGlobalFunctionLibrary::ApplyExplosiveDamageToAll(const UObject* WorldContextObject, const FVector& Origin, const FRadialDamageParams& DamageParams, TSubclassOf<UMyDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, TArray<AActor*>& AffectedActors)
{
	// The exploding item's default object as the causer: receivers read the damage as an explosion's.
	AActor* const ExplodingItem = GetMutableDefault<AExplodingItem>();
	return GlobalFunctionLibraryWorldPrivate::DealRadialDamage(WorldContextObject, Origin, DamageParams, DamageParams, DamageTypeClass, IgnoreActors, AffectedActors, nullptr, ExplodingItem, nullptr);
}

bool UGlobalFunctionLibrary::CheckComponentDamageable(const UObject* WorldContextObject, UPrimitiveComponent* Component, const FVector& Origin, const TArray<AActor*>& IgnoreActors, ECollisionChannel TraceChannel, FHitResult& OutHitResult)
{
	if (!Component)
	{
		return false;
	}
	if (IDamageableCheckInterface* SelfChecking = Cast<IDamageableCheckInterface>(Component))
	{
		return SelfChecking->CheckDamageableFrom(Origin, IgnoreActors, TraceChannel, OutHitResult);
	}
	UWorld* World = GlobalFunctionLibraryWorldPrivate::WorldOf(WorldContextObject);
	if (!World)
	{
		return false;
	}
	FCollisionQueryParams LineParams(SCENE_QUERY_STAT(ComponentIsVisibleFrom), true);
	LineParams.AddIgnoredActors(IgnoreActors);

	const FVector TraceEnd = Component->Bounds.Origin;
	FVector TraceStart = Origin;
	if (TraceStart == TraceEnd)
	{
		// A trace of no length finds nothing; a blast at the very centre still has to count.
		TraceStart.Z += 0.01;
	}
	if (World->LineTraceSingleByChannel(OutHitResult, TraceStart, TraceEnd, TraceChannel, LineParams))
	{
		return OutHitResult.Component.Get() == Component;
	}
	const FVector Location = Component->GetComponentLocation();
	OutHitResult = FHitResult(Component->GetOwner(), Component, Location, (Origin - Location).GetSafeNormal());
	return true;
}

// ---- Radial impulse ----

void UGlobalFunctionLibrary::ApplyRadialImpulse(const UObject* WorldContext, const FRadialImpulseParameters& ImpulseParams, const FVector& Origin, const AActor* Instigator, bool bIgnoreInstigator)
{
	UWorld* World = GlobalFunctionLibraryWorldPrivate::WorldOf(WorldContext);
	if (!World)
	{
		return;
	}
	FCollisionQueryParams Params(SCENE_QUERY_STAT(ApplyRadialImpulseOverlap), false);
	if (bIgnoreInstigator && Instigator)
	{
		Params.AddIgnoredActor(Instigator);
	}
	TArray<FOverlapResult> Overlaps;
	World->OverlapMultiByObjectType(Overlaps, Origin, FQuat::Identity, FCollisionObjectQueryParams(ImpulseParams.ObjectTypesToAffect), FCollisionShape::MakeSphere(ImpulseParams.Radius), Params);

	// A component with several bodies overlaps once per body; it is pushed once.
	TArray<UPrimitiveComponent*> Components;
	for (const FOverlapResult& Overlap : Overlaps)
	{
		if (UPrimitiveComponent* Component = Overlap.GetComponent())
		{
			Components.AddUnique(Component);
		}
	}
	for (UPrimitiveComponent* Component : Components)
	{
		if (!IsValid(Component))
		{
			continue;
		}
		if (ImpulseParams.DestructibleDamage > 1e-8f)
		{
			if (UDestructibleComponent* Destructible = Cast<UDestructibleComponent>(Component))
			{
				Destructible->ApplyRadiusDamage(ImpulseParams.DestructibleDamage, Origin, ImpulseParams.Radius, ImpulseParams.ImpulseStrength, ImpulseParams.Falloff == RIF_Constant);
			}
		}
		Component->AddRadialImpulse(Origin, ImpulseParams.Radius, ImpulseParams.ImpulseStrength, ImpulseParams.Falloff, ImpulseParams.bImpulseVelChange);

		// A character's capsule is moved by its movement, which takes the push as velocity.
		if (AActor* Owner = Component->GetOwner())
		{
			TArray<UMovementComponent*> MovementComponents;
			Owner->GetComponents<UMovementComponent>(MovementComponents);
			for (UMovementComponent* Movement : MovementComponents)
			{
				if (Movement->UpdatedComponent == Component)
				{
					Movement->AddRadialImpulse(Origin, ImpulseParams.Radius, ImpulseParams.ImpulseStrength, ImpulseParams.Falloff, ImpulseParams.bImpulseVelChange);
					break;
				}
			}
		}
	}
}

// ---- Asynchronous line trace ----

void UGlobalFunctionLibrary::AsyncLineTraceByChannel(const UObject* WorldContextObject, FLatentActionInfo LatentInfo, FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, bool bIgnoreSelf, int32 AsyncTraceType)
{
	UWorld* World = GlobalFunctionLibraryWorldPrivate::WorldOf(WorldContextObject);
	if (!World)
	{
		return;
	}
	FLatentActionManager& LatentActionManager = World->GetLatentActionManager();
	if (LatentActionManager.FindExistingAction<FAsyncLineTraceLatentAction>(LatentInfo.CallbackTarget, LatentInfo.UUID))
	{
		// One trace per node at a time.
		return;
	}
	FAsyncLineTraceLatentAction* Action = new FAsyncLineTraceLatentAction(LatentInfo, OutHit);
	LatentActionManager.AddNewAction(LatentInfo.CallbackTarget, LatentInfo.UUID, Action);

	FCollisionQueryParams Params(NAME_None, bTraceComplex);
	Params.AddIgnoredActors(ActorsToIgnore);
	if (bIgnoreSelf)
	{
		const AActor* Self = Cast<AActor>(WorldContextObject);
		if (!Self)
		{
			Self = WorldContextObject->GetTypedOuter<AActor>();
		}
		if (Self)
		{
			Params.AddIgnoredActor(Self);
		}
	}
	// Test, single or multi; anything else is taken as the nearest of those.
	const EAsyncTraceType TraceType = EAsyncTraceType(FMath::Clamp(AsyncTraceType, 0, 2));
	const FTraceDelegate Delegate = FTraceDelegate::CreateStatic(&UGlobalFunctionLibrary::OnAsyncLineTraceDone, Action->GetSlot());
	World->AsyncLineTraceByChannel(TraceType, Start, End, TraceChannel, Params, FCollisionResponseParams::DefaultResponseParam, &Delegate);
}

void UGlobalFunctionLibrary::OnAsyncLineTraceDone(const FTraceHandle& /*TraceHandle*/, FTraceDatum& TraceData, TSharedRef<FAsyncLineTraceResultSlot> Slot)
{
	if (Slot->OutHit)
	{
		*Slot->OutHit = TraceData.OutHits.Num() > 0 ? TraceData.OutHits[0] : FHitResult();
	}
	Slot->bDone = true;
}

// ---- Navigation ----

bool UGlobalFunctionLibrary::ProjectPointToNavigation(const UObject* WorldContext, APawn* Pawn, const FVector& Point, FVector& Location, TSubclassOf<UNavigationQueryFilter> FilterClass, const FVector& Extent)
{
	using namespace GlobalFunctionLibraryWorldPrivate;
	Location = FVector::ZeroVector;
	UNavigationSystemV1* NavSys = nullptr;
	const ANavigationData* NavData = PawnNavData(WorldContext, Pawn, NavSys);
	return NavData && ProjectOnNavData(*NavSys, *NavData, Point, Location, FilterClass, Extent);
}

bool UGlobalFunctionLibrary::ProjectPointToNavigationNavData(const UObject* WorldContext, const ANavigationData* NavData, const FVector& Point, FVector& Location, TSubclassOf<UNavigationQueryFilter> FilterClass, const FVector& Extent)
{
	using namespace GlobalFunctionLibraryWorldPrivate;
	Location = FVector::ZeroVector;
	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(WorldOf(WorldContext));
	return NavSys && NavData && ProjectOnNavData(*NavSys, *NavData, Point, Location, FilterClass, Extent);
}

bool UGlobalFunctionLibrary::GetNavPathLength(const UObject* WorldContext, const FVector& Start, const FVector& End, APawn* Pawn, float& PathLength)
{
	using namespace GlobalFunctionLibraryWorldPrivate;
	PathLength = 0.0f;
	UNavigationSystemV1* NavSys = nullptr;
	const ANavigationData* NavData = PawnNavData(WorldContext, Pawn, NavSys);
	if (!NavData)
	{
		return false;
	}
	FVector::FReal Length = 0.0;
	const ENavigationQueryResult::Type Result = NavSys->GetPathLength(Start, End, Length, NavData);
	if (Result != ENavigationQueryResult::Success && Result != ENavigationQueryResult::Fail)
	{
		return false;
	}
	PathLength = float(FMath::Clamp(Length, FVector::FReal(TNumericLimits<float>::Lowest()), FVector::FReal(TNumericLimits<float>::Max())));
	return Result == ENavigationQueryResult::Success;
}

FVector UGlobalFunctionLibrary::RandomPointInCircle(const UObject* WorldContext, const FVector& Origin, float Radius, bool& ResultOfProjectPointToNavigation, float MinRadius, FVector2D MinRadiusCenter, bool ProjetPointToNavigation, APawn* Pawn, TSubclassOf<UNavigationQueryFilter> FilterClass, FVector Extent)
{
	using namespace GlobalFunctionLibraryWorldPrivate;
	ResultOfProjectPointToNavigation = false;

	const float Angle = float(FMath::Rand() & 0x7fff) * 0.00019175345f;
	const float Cos = FMath::Cos(Angle);
	const float Sin = FMath::Sin(Angle);
	const FVector EdgePoint = Origin + FVector(Cos, Sin, 0.0f) * Radius;

	// Where the chosen direction crosses the min circle decides which part of the ring is left.
	const FVector MinCenter(MinRadiusCenter.X, MinRadiusCenter.Y, Origin.Z);
	FVector Point0;
	FVector Point1;
	const bool bCrossesMinCircle = IntersectLineCircle(Origin, EdgePoint, MinCenter, MinRadius, Point0, Point1);

	const float RadiusSquared = Radius * Radius;
	float DistanceSquared = 0.0f;
	if (MinRadius <= 0.0f || !bCrossesMinCircle)
	{
		DistanceSquared = RandomUnit() * RadiusSquared;
	}
	else
	{
		const float A = float((Point0 - Origin).Size());
		const float B = Point1.IsZero() ? A : float((Point1 - Origin).Size());
		const float Near = FMath::Min(A, B);
		const float FarSquared = FMath::Square(FMath::Max(A, B));
		if ((MinCenter - Origin).SizeSquared() < double(MinRadius) * MinRadius)
		{
			DistanceSquared = RandomUnit() * (RadiusSquared - FarSquared) + FarSquared;
		}
		else if (Point1.IsZero())
		{
			DistanceSquared = RandomUnit() * FarSquared;
		}
		else if (FMath::Min(int32(2.0f * RandomUnit()), 1) != 0)
		{
			DistanceSquared = RandomUnit() * FMath::Square(Near);
		}
		else
		{
			DistanceSquared = RandomUnit() * (RadiusSquared - FarSquared) + FarSquared;
		}
	}
	const float Distance = FMath::Sqrt(FMath::Max(DistanceSquared, 0.0f));
	FVector Result(Origin.X + Cos * Distance, Origin.Y + Sin * Distance, Origin.Z);

	if (ProjetPointToNavigation)
	{
		UNavigationSystemV1* NavSys = nullptr;
		if (const ANavigationData* NavData = PawnNavData(WorldContext, Pawn, NavSys))
		{
			FVector Projected;
			ResultOfProjectPointToNavigation = ProjectOnNavData(*NavSys, *NavData, Result, Projected, FilterClass, Extent);
			if (ResultOfProjectPointToNavigation)
			{
				Result = Projected;
			}
		}
	}
	return Result;
}

// ---- Geometry ----

bool UGlobalFunctionLibrary::IntersectLineCircle(const FVector& LineStart, const FVector& LineEnd, const FVector& Center, float Radius, FVector& Point0, FVector& Point1, UWorld* /*World*/)
{
	Point0 = FVector::ZeroVector;
	Point1 = FVector::ZeroVector;
	const FVector Line = LineEnd - LineStart;
	if (Line.IsNearlyZero(UE_SMALL_NUMBER))
	{
		// A segment of no length has no direction: it meets nothing.
		return false;
	}
	const FVector Direction = Line.GetUnsafeNormal();
	const FVector ToCenter = Center - LineStart;

	// Along the line in 3D, across it in the horizontal plane only.
	const float Along = float(ToCenter | Direction);
	const float AcrossSquared = float(ToCenter.X * ToCenter.X + ToCenter.Y * ToCenter.Y) - Along * Along;
	const float RadiusSquared = Radius * Radius;
	if (AcrossSquared > RadiusSquared)
	{
		return false;
	}
	const float HalfChord = FMath::Sqrt(RadiusSquared - AcrossSquared);
	float T0 = Along - HalfChord;
	const float T1 = Along + HalfChord;
	if (T0 < 0.0f)
	{
		if (T1 < 0.0f)
		{
			return false;
		}
		T0 = T1;
	}
	// Crossings past the segment's ends count only within 5 units of it.
	constexpr double SegmentTolerance = 5.0;
	Point0 = LineStart + Direction * T0;
	if (FMath::PointDistToSegment(Point0, LineStart, LineEnd) > SegmentTolerance)
	{
		Point0 = FVector::ZeroVector;
	}
	if (T1 > 0.0f)
	{
		Point1 = LineStart + Direction * T1;
		if (FMath::PointDistToSegment(Point1, LineStart, LineEnd) > SegmentTolerance || Point1.Equals(Point0, 0.0001))
		{
			Point1 = FVector::ZeroVector;
		}
	}
	return !Point0.IsZero();
}

FVector UGlobalFunctionLibrary::CalculateNextLocationOnSpiral(const FVector& StartingPosition, const FVector& Goal, const FVector& SpiralCenter, float RotationDeg)
{
	const FVector FromCenterToStart = StartingPosition - SpiralCenter;
	const FVector FromCenterToGoal = Goal - SpiralCenter;
	const FRotator StartRotation = FromCenterToStart.Rotation().GetNormalized();
	const FRotator GoalRotation = FromCenterToGoal.Rotation().GetNormalized();
	if (FMath::Abs(GoalRotation.Yaw - StartRotation.Yaw) <= 0.0001)
	{
		return Goal;
	}
	const FRotator Rotation = FMath::RInterpConstantTo(StartRotation, GoalRotation, 1.0f, RotationDeg);

	// Yaw differences the short way round.
	const auto ShortYaw = [](double From, double To)
	{
		const float Difference = float(FMath::Abs(From - To));
		return Difference > 180.0f ? 360.0f - Difference : Difference;
	};
	const float TotalYaw = ShortYaw(StartRotation.Yaw, GoalRotation.Yaw);
	const float YawLeft = ShortYaw(Rotation.Yaw, GoalRotation.Yaw);

	const float StartRadius = float(FromCenterToStart.Size());
	const float GoalRadius = float(FromCenterToGoal.Size());
	const float Radius = (GoalRadius - StartRadius) * (TotalYaw - YawLeft) / TotalYaw + StartRadius;
	return SpiralCenter + Rotation.Vector() * Radius;
}

void UGlobalFunctionLibrary::DirectionBetweenTwoActors(AActor* Instigator, AActor* Target, ECommonDirection& CommonDirection)
{
	using namespace GlobalFunctionLibraryWorldPrivate;
	if (!Instigator || !Target)
	{
		CommonDirection = ECommonDirection::NONE;
		return;
	}
	const USceneComponent* InstigatorRoot = Instigator->GetRootComponent();
	const FVector Forward = InstigatorRoot ? InstigatorRoot->GetForwardVector() : FVector::ForwardVector;
	const FVector ToTarget = (RootLocationOf(Target) - RootLocationOf(Instigator)).GetSafeNormal();
	const float Angle = FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(float(Forward | ToTarget), -1.0f, 1.0f)));

	// 0 behind the instigator, 90 on its left, 180 ahead, 270 on its right.
	const bool bTargetOnRight = Forward.X * ToTarget.Y - Forward.Y * ToTarget.X >= 0.0;
	const float Orientation = bTargetOnRight ? 180.0f + Angle : 180.0f - Angle;
	if (Orientation >= 315.0f || Orientation < 45.0f)
	{
		CommonDirection = ECommonDirection::BACK;
	}
	else if (Orientation < 135.0f)
	{
		CommonDirection = ECommonDirection::LEFT;
	}
	else if (Orientation < 225.0f)
	{
		CommonDirection = ECommonDirection::FRONT;
	}
	else
	{
		CommonDirection = ECommonDirection::RIGHT;
	}
}

AActor* UGlobalFunctionLibrary::FindNearestActor(AActor* FromActor, const TArray<AActor*>& ActorsToCheck)
{
	if (!FromActor)
	{
		return nullptr;
	}
	float Distance = 0.0f;
	return UGameplayStatics::FindNearestActor(GlobalFunctionLibraryWorldPrivate::RootLocationOf(FromActor), ActorsToCheck, Distance);
}

bool UGlobalFunctionLibrary::IsInRange(const FVector& TargetLocation, const FVector& CenterLocation, float Radius)
{
	return (TargetLocation - CenterLocation).Size() < Radius;
}

FVector UGlobalFunctionLibrary::VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	const FVector Delta = Target - Current;
	const float Distance = float(Delta.Size());
	const float Step = DeltaTime * InterpSpeed;
	if (Distance <= Step)
	{
		return Target;
	}
	if (Step > 0.0f)
	{
		return Current + Delta / Distance * Step;
	}
	return Current;
}

void UGlobalFunctionLibrary::ThrowDice(int32 Sides, int32& Result)
{
	if (Sides < 1)
	{
		Result = 1;
		return;
	}
	const float Unit = GlobalFunctionLibraryWorldPrivate::RandomUnit();
	Result = 1 + FMath::Min(int32(Unit * float(Sides)), Sides - 1);
}

// ---- Screen ----

bool UGlobalFunctionLibrary::ProjectWorldLocationToScreen(const UObject* WorldContextObject, const FVector& WorldLocation, FVector2D& ScreenLocation, bool bPlayerViewportRelative)
{
	APlayerController* PlayerController = UGameplayStatics::GetPlayerController(WorldContextObject, 0);
	ULocalPlayer* LocalPlayer = PlayerController ? PlayerController->GetLocalPlayer() : nullptr;
	FSceneViewProjectionData ProjectionData;
	if (!LocalPlayer || !LocalPlayer->ViewportClient || !LocalPlayer->GetProjectionData(LocalPlayer->ViewportClient->Viewport, ProjectionData))
	{
		ScreenLocation = FVector2D::ZeroVector;
		return false;
	}
	const FVector4 Clip = ProjectionData.ComputeViewProjectionMatrix().TransformFVector4(FVector4(WorldLocation, 1.0));

	// Points behind the view get a position too (mirrored through the centre): off-screen
	// markers turn it back. A point in the view plane itself has none; it lands on the centre.
	const float InverseW = Clip.W != 0.0 ? 1.0f / float(Clip.W) : 0.0f;
	const float NormalizedX = (float(Clip.X) * InverseW + 1.0f) * 0.5f;
	const float NormalizedY = 0.5f - float(Clip.Y) * InverseW * 0.5f;
	ScreenLocation.X = NormalizedX * ProjectionData.GetViewRectWidth() + ProjectionData.ViewRectMin.X;
	ScreenLocation.Y = NormalizedY * ProjectionData.GetViewRectHeight() + ProjectionData.ViewRectMin.Y;
	if (bPlayerViewportRelative)
	{
		ScreenLocation -= FVector2D(ProjectionData.ViewRectMin.X, ProjectionData.ViewRectMin.Y);
	}
	PlayerController->PostProcessWorldToScreen(WorldLocation, ScreenLocation, bPlayerViewportRelative);
	return Clip.W > 0.0;
}

bool UGlobalFunctionLibrary::FindScreenEdgeLocationForWorldLocation(const UObject* WorldContextObject, const FVector& InLocation, float EdgePercent, FVector2D& OutScreenPosition, bool& bIsOnScreen)
{
	bIsOnScreen = false;
	const APlayerController* PlayerController = UGameplayStatics::GetPlayerController(WorldContextObject, 0);
	if (!PlayerController || !PlayerController->GetPawn() || !GEngine || !GEngine->GameViewport)
	{
		return false;
	}
	FVector2D ViewportSize;
	GEngine->GameViewport->GetViewportSize(ViewportSize);
	const float Width = float(ViewportSize.X);
	const float Height = float(ViewportSize.Y);

	// The central rectangle markers stay in.
	const float Left = (Width - EdgePercent * Width) * 0.5f;
	const float Right = (1.0f + EdgePercent) * 0.5f * Width;
	const float Top = (Height - EdgePercent * Height) * 0.5f;
	const float Bottom = (1.0f + EdgePercent) * 0.5f * Height;

	FVector2D Screen;
	const bool bInFront = ProjectWorldLocationToScreen(WorldContextObject, InLocation, Screen, false);
	if (bInFront && Left <= Screen.X && Screen.X <= Right && Top <= Screen.Y && Screen.Y <= Bottom)
	{
		OutScreenPosition = Screen;
		bIsOnScreen = true;
		return true;
	}

	// Behind the view the projection is mirrored; the sign turns it back.
	const float Sign = bInFront ? 1.0f : -1.0f;
	const FVector2D Center(Width * 0.5f, Height * 0.5f);
	Screen -= Center;
	const float Theta = FMath::Atan2(float(Screen.Y), float(Screen.X)) - UE_PI * 0.5f;
	const float Sin = FMath::Sin(Theta);
	const float Cos = FMath::Cos(Theta);
	const float Slope = (-1.0f / Sin) * Cos;

	// Where the ray from the centre leaves the rectangle: top or bottom edge first, then the sides.
	const float HalfWidth = EdgePercent * Width * 0.5f;
	const float HalfHeight = EdgePercent * Height * 0.5f;
	FVector2D Edge = Cos > 0.0f ? FVector2D(HalfHeight / Slope, HalfHeight) : FVector2D(-HalfHeight / Slope, -HalfHeight);
	if (Edge.X > HalfWidth)
	{
		Edge = FVector2D(HalfWidth, Slope * HalfWidth);
	}
	else if (Edge.X < -HalfWidth)
	{
		Edge = FVector2D(-HalfWidth, -Slope * HalfWidth);
	}
	Edge = Edge * Sign + Center;
	Edge.X = FMath::Clamp(Edge.X, double(Left), double(Right));
	Edge.Y = FMath::Clamp(Edge.Y, double(Top), double(Bottom));
	OutScreenPosition = Edge;
	return true;
}

bool UGlobalFunctionLibrary::IsActorInPlayersViewport(const UObject* /*WorldContextObject*/, AActor* ActorToCheck)
{
	if (!ActorToCheck)
	{
		return false;
	}
	const AMyPlayerController* PlayerController = Cast<AMyPlayerController>(UGameplayStatics::GetPlayerController(ActorToCheck, 0));
	if (!PlayerController)
	{
		return false;
	}
	FVector2D Screen;
	if (!PlayerController->ProjectWorldLocationToScreen(GlobalFunctionLibraryWorldPrivate::RootLocationOf(ActorToCheck), Screen, false))
	{
		return false;
	}
	int32 Width = 0;
	int32 Height = 0;
	PlayerController->GetViewportSize(Width, Height);
	return Screen.X > 0.0 && Screen.X < Width && Screen.Y > 0.0 && Screen.Y < Height;
}

ECommonScreenResolutionType UGlobalFunctionLibrary::GetCommonScreenResolutionType()
{
	if (!FSlateApplication::IsInitialized())
	{
		return ECommonScreenResolutionType::NotDefined;
	}
	const FPlatformRect WorkArea = GenericApplication::GetPlatformApplication().GetWorkArea(FPlatformRect(0, 0, 0, 0));
	return GlobalFunctionLibraryWorldPrivate::ClassifyResolution(WorkArea.Right, WorkArea.Bottom);
}

ECommonScreenResolutionType UGlobalFunctionLibrary::GetCommonScreenResolutionTypeBasedOnResolution(FVector2D ScreenResolution)
{
	return GlobalFunctionLibraryWorldPrivate::ClassifyResolution(ScreenResolution.X, ScreenResolution.Y);
}
