#include "Components/PrimitiveComponent.h"

#include "Engine/DamageEvents.h"
#include "GameFramework/Actor.h"
#include "GameFramework/DamageType.h"

namespace PrimitiveComponentPrivate
{
int32 IndexOfOverlap(const TArray<FOverlapInfo>& Overlaps, const FOverlapInfo& Overlap)
{
	for (int32 Index = 0; Index < Overlaps.Num(); ++Index)
	{
		if (Overlaps[Index] == Overlap)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void AddUniqueOverlap(TArray<FOverlapInfo>& Overlaps, const FOverlapInfo& Overlap)
{
	if (IndexOfOverlap(Overlaps, Overlap) == INDEX_NONE)
	{
		Overlaps.Add(Overlap);
	}
}

bool AreActorsOverlapping(const AActor& A, const AActor& B)
{
	return A.IsOverlappingActor(&B);
}
}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bGenerateOverlapEvents(true)
	, bApplyImpulseOnDamage(true)
	, bIgnoreRadialImpulse(false)
	, bIgnoreRadialForce(false)
	, bRenderCustomDepth(false)
	, bRenderInMainPass(true)
	, CastShadow(false)
	, bReceivesDecals(true)
	, bOnlyOwnerSee(false)
	, bOwnerNoSee(false)
{
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

// ---- Collision settings ----

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	if (BodyInstance.GetCollisionEnabled() == NewType)
	{
		return;
	}
	BodyInstance.SetCollisionEnabled(NewType);
	if (!CollisionEnabledHasQuery(NewType))
	{
		// Without queries there are no overlaps.
		ClearComponentOverlaps(true, false);
	}
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	const AActor* Owner = GetOwner();
	if (Owner && !Owner->GetActorEnableCollision())
	{
		return ECollisionEnabled::NoCollision;
	}
	return BodyInstance.GetCollisionEnabled();
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName, bool /*bUpdateOverlaps*/)
{
	BodyInstance.SetCollisionProfileName(InCollisionProfileName);
	if (!IsQueryCollisionEnabled())
	{
		ClearComponentOverlaps(true, false);
	}
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	BodyInstance.SetObjectType(Channel);
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	BodyInstance.SetResponseToChannel(Channel, NewResponse);
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	BodyInstance.SetResponseToAllChannels(NewResponse);
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	BodyInstance.SetResponseToChannels(NewResponses);
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToComponent(const UPrimitiveComponent* OtherComponent) const
{
	if (!OtherComponent || !IsQueryCollisionEnabled() || !OtherComponent->IsQueryCollisionEnabled())
	{
		return ECR_Ignore;
	}
	const ECollisionResponse MyResponse = GetCollisionResponseToChannel(OtherComponent->GetCollisionObjectType());
	const ECollisionResponse OtherResponse = OtherComponent->GetCollisionResponseToChannel(GetCollisionObjectType());
	return FMath::Min(MyResponse, OtherResponse);
}

// ---- Overlaps ----

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	if (bool(bGenerateOverlapEvents) != bInGenerateOverlapEvents)
	{
		bGenerateOverlapEvents = bInGenerateOverlapEvents;
		if (!bInGenerateOverlapEvents)
		{
			ClearComponentOverlaps(true, false);
		}
	}
}

bool UPrimitiveComponent::CanComponentsGenerateOverlap(const UPrimitiveComponent* MyComponent, const UPrimitiveComponent* OtherComp)
{
	return MyComponent && OtherComp && MyComponent != OtherComp && MyComponent->GetGenerateOverlapEvents() && OtherComp->GetGenerateOverlapEvents()
		&& MyComponent->GetCollisionResponseToComponent(OtherComp) == ECR_Overlap;
}

void UPrimitiveComponent::BeginComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies)
{
	// Records the pair on both sides; component events, then actor events on the actors' first touch.
	// Nothing new starts on a component that is going away.
	if (!IsValid(this) || IsBeingDestroyed())
	{
		return;
	}
	if (PrimitiveComponentPrivate::IndexOfOverlap(OverlappingComponents, OtherOverlap) != INDEX_NONE)
	{
		return;
	}
	UPrimitiveComponent* OtherComp = OtherOverlap.OverlapInfo.Component.Get();
	if (!CanComponentsGenerateOverlap(this, OtherComp))
	{
		return;
	}
	AActor* const OtherActor = OtherComp->GetOwner();
	AActor* const MyActor = GetOwner();
	const bool bSameActor = MyActor == OtherActor;
	// Decided before the overlap is added: is this the first touch between the two actors?
	const bool bNotifyActorTouch = bDoNotifies && !bSameActor && MyActor && OtherActor && !PrimitiveComponentPrivate::AreActorsOverlapping(*MyActor, *OtherActor);

	OverlappingComponents.Add(OtherOverlap);
	PrimitiveComponentPrivate::AddUniqueOverlap(OtherComp->OverlappingComponents, FOverlapInfo(this, INDEX_NONE));

	if (!bDoNotifies)
	{
		return;
	}
	if (IsValid(this))
	{
		OnComponentBeginOverlap.Broadcast(this, OtherActor, OtherComp, OtherOverlap.GetBodyIndex(), OtherOverlap.bFromSweep, OtherOverlap.OverlapInfo);
	}
	if (IsValid(OtherComp))
	{
		// A sweep was our move: the other side sees it reversed.
		const FHitResult OtherSideHit = OtherOverlap.bFromSweep ? FHitResult::GetReversedHit(OtherOverlap.OverlapInfo) : OtherOverlap.OverlapInfo;
		OtherComp->OnComponentBeginOverlap.Broadcast(OtherComp, MyActor, this, INDEX_NONE, OtherOverlap.bFromSweep, OtherSideHit);
	}
	if (bNotifyActorTouch)
	{
		if (IsValid(MyActor))
		{
			MyActor->NotifyActorBeginOverlap(OtherActor);
		}
		if (IsValid(OtherActor))
		{
			OtherActor->NotifyActorBeginOverlap(MyActor);
		}
		if (IsValid(MyActor))
		{
			MyActor->OnActorBeginOverlap.Broadcast(MyActor, OtherActor);
		}
		if (IsValid(OtherActor))
		{
			OtherActor->OnActorBeginOverlap.Broadcast(OtherActor, MyActor);
		}
	}
}

void UPrimitiveComponent::EndComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies, bool bSkipNotifySelf)
{
	// Drops the pair on both sides; component events, then actor events when it was their last pair.
	UPrimitiveComponent* OtherComp = OtherOverlap.OverlapInfo.Component.Get(true);
	if (!OtherComp)
	{
		// The other component is gone: drop our side quietly.
		const int32 StaleIndex = PrimitiveComponentPrivate::IndexOfOverlap(OverlappingComponents, OtherOverlap);
		if (StaleIndex != INDEX_NONE)
		{
			OverlappingComponents.RemoveAt(StaleIndex);
		}
		return;
	}
	const int32 OtherIndex = PrimitiveComponentPrivate::IndexOfOverlap(OtherComp->OverlappingComponents, FOverlapInfo(this, INDEX_NONE));
	if (OtherIndex != INDEX_NONE)
	{
		OtherComp->OverlappingComponents.RemoveAt(OtherIndex);
	}
	const int32 MyIndex = PrimitiveComponentPrivate::IndexOfOverlap(OverlappingComponents, OtherOverlap);
	if (MyIndex == INDEX_NONE)
	{
		return;
	}
	OverlappingComponents.RemoveAt(MyIndex);
	if (!bDoNotifies)
	{
		return;
	}
	AActor* const MyActor = GetOwner();
	AActor* const OtherActor = OtherComp->GetOwner();
	if (!OtherActor)
	{
		return;
	}
	if (!bSkipNotifySelf && IsValid(this))
	{
		OnComponentEndOverlap.Broadcast(this, OtherActor, OtherComp, OtherOverlap.GetBodyIndex());
	}
	if (IsValid(OtherComp))
	{
		OtherComp->OnComponentEndOverlap.Broadcast(OtherComp, MyActor, this, INDEX_NONE);
	}
	// The actors stop touching when this was their last overlapping pair.
	if (MyActor && MyActor != OtherActor && !PrimitiveComponentPrivate::AreActorsOverlapping(*MyActor, *OtherActor))
	{
		if (IsValid(MyActor))
		{
			MyActor->NotifyActorEndOverlap(OtherActor);
		}
		if (IsValid(OtherActor))
		{
			OtherActor->NotifyActorEndOverlap(MyActor);
		}
		if (IsValid(MyActor))
		{
			MyActor->OnActorEndOverlap.Broadcast(MyActor, OtherActor);
		}
		if (IsValid(OtherActor))
		{
			OtherActor->OnActorEndOverlap.Broadcast(OtherActor, MyActor);
		}
	}
}

void UPrimitiveComponent::ClearComponentOverlaps(bool bDoNotifies, bool bSkipNotifySelf)
{
	// A copy: each end removes entries (and handlers may change more).
	const TArray<FOverlapInfo> Overlaps = OverlappingComponents;
	for (const FOverlapInfo& Overlap : Overlaps)
	{
		EndComponentOverlap(Overlap, bDoNotifies, bSkipNotifySelf);
	}
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	UClass* Filter = ClassFilter.Get();
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		const UPrimitiveComponent* OtherComp = Overlap.GetComponent();
		AActor* OtherActor = OtherComp ? OtherComp->GetOwner() : nullptr;
		if (IsValid(OtherActor) && (!Filter || OtherActor->IsA(Filter)))
		{
			OverlappingActors.AddUnique(OtherActor);
		}
	}
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		UPrimitiveComponent* OtherComp = Overlap.GetComponent();
		if (IsValid(OtherComp))
		{
			OutOverlappingComponents.AddUnique(OtherComp);
		}
	}
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	if (!Other)
	{
		return false;
	}
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		const UPrimitiveComponent* OtherComp = Overlap.GetComponent();
		if (OtherComp && OtherComp->GetOwner() == Other)
		{
			return true;
		}
	}
	return false;
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		if (OtherComp && Overlap.GetComponent() == OtherComp)
		{
			return true;
		}
	}
	return false;
}

void UPrimitiveComponent::DispatchBlockingHit(AActor& Owner, const FHitResult& BlockingHit)
{
	UPrimitiveComponent* const BlockingHitComponent = BlockingHit.Component.Get();
	if (!BlockingHitComponent)
	{
		return;
	}
	Owner.DispatchBlockingHit(this, BlockingHitComponent, true, BlockingHit);
	// The first dispatch may have destroyed the other side.
	if (IsValid(BlockingHitComponent))
	{
		if (AActor* const BlockingHitActor = BlockingHit.GetActor())
		{
			BlockingHitActor->DispatchBlockingHit(BlockingHitComponent, this, false, FHitResult::GetReversedHit(BlockingHit));
		}
	}
}

void UPrimitiveComponent::IgnoreActorWhenMoving(AActor* Actor, bool bShouldIgnore)
{
	if (!Actor)
	{
		return;
	}
	if (bShouldIgnore)
	{
		MoveIgnoreActors.AddUnique(Actor);
	}
	else
	{
		MoveIgnoreActors.Remove(Actor);
	}
}

void UPrimitiveComponent::IgnoreComponentWhenMoving(UPrimitiveComponent* Component, bool bShouldIgnore)
{
	if (!Component)
	{
		return;
	}
	if (bShouldIgnore)
	{
		MoveIgnoreComponents.AddUnique(Component);
	}
	else
	{
		MoveIgnoreComponents.Remove(Component);
	}
}

// ---- Physics flags and requests ----

void UPrimitiveComponent::SetSimulatePhysics(bool bSimulate)
{
	BodyInstance.SetInstanceSimulatePhysics(bSimulate);
	if (!bSimulate)
	{
		PhysicsLinearVelocity = FVector::ZeroVector;
		PhysicsAngularVelocityInDegrees = FVector::ZeroVector;
	}
}

void UPrimitiveComponent::SetMassOverrideInKg(FName /*BoneName*/, float MassInKg, bool bOverrideMass)
{
	BodyInstance.MassInKgOverride = bOverrideMass ? FMath::Max(MassInKg, UE_KINDA_SMALL_NUMBER) : 100.0f;
}

void UPrimitiveComponent::AddImpulse(FVector Impulse, FName BoneName, bool bVelChange)
{
	FPrimitivePhysicsRequest Request;
	Request.Kind = FPrimitivePhysicsRequest::EKind::Impulse;
	Request.Vector = Impulse;
	Request.BoneName = BoneName;
	Request.bVelChange = bVelChange;
	PendingPhysicsRequests.Add(Request);
	if (IsSimulatingPhysics())
	{
		PhysicsLinearVelocity += bVelChange ? Impulse : Impulse / FMath::Max(GetMass(), UE_KINDA_SMALL_NUMBER);
	}
}

void UPrimitiveComponent::AddImpulseAtLocation(FVector Impulse, FVector Location, FName BoneName)
{
	FPrimitivePhysicsRequest Request;
	Request.Kind = FPrimitivePhysicsRequest::EKind::ImpulseAtLocation;
	Request.Vector = Impulse;
	Request.Location = Location;
	Request.BoneName = BoneName;
	PendingPhysicsRequests.Add(Request);
	if (IsSimulatingPhysics())
	{
		PhysicsLinearVelocity += Impulse / FMath::Max(GetMass(), UE_KINDA_SMALL_NUMBER);
	}
}

void UPrimitiveComponent::AddRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange)
{
	if (bIgnoreRadialImpulse)
	{
		return;
	}
	FPrimitivePhysicsRequest Request;
	Request.Kind = FPrimitivePhysicsRequest::EKind::RadialImpulse;
	Request.Location = Origin;
	Request.Radius = Radius;
	Request.Strength = Strength;
	Request.bVelChange = bVelChange;
	PendingPhysicsRequests.Add(Request);
	if (!IsSimulatingPhysics())
	{
		return;
	}
	const FVector Delta = GetComponentLocation() - Origin;
	const double Distance = Delta.Size();
	if (Distance > Radius)
	{
		return;
	}
	const double Scale = Falloff == RIF_Linear && Radius > 0.0f ? 1.0 - Distance / Radius : 1.0;
	const FVector Impulse = Delta.GetSafeNormal() * (Strength * Scale);
	PhysicsLinearVelocity += bVelChange ? Impulse : Impulse / FMath::Max(GetMass(), UE_KINDA_SMALL_NUMBER);
}

void UPrimitiveComponent::AddForce(FVector Force, FName BoneName, bool bAccelChange)
{
	FPrimitivePhysicsRequest Request;
	Request.Kind = FPrimitivePhysicsRequest::EKind::Force;
	Request.Vector = Force;
	Request.BoneName = BoneName;
	Request.bVelChange = bAccelChange;
	PendingPhysicsRequests.Add(Request);
}

void UPrimitiveComponent::AddForceAtLocation(FVector Force, FVector Location, FName BoneName)
{
	FPrimitivePhysicsRequest Request;
	Request.Kind = FPrimitivePhysicsRequest::EKind::ForceAtLocation;
	Request.Vector = Force;
	Request.Location = Location;
	Request.BoneName = BoneName;
	PendingPhysicsRequests.Add(Request);
}

void UPrimitiveComponent::AddTorqueInRadians(FVector Torque, FName BoneName, bool bAccelChange)
{
	FPrimitivePhysicsRequest Request;
	Request.Kind = FPrimitivePhysicsRequest::EKind::Torque;
	Request.Vector = Torque;
	Request.BoneName = BoneName;
	Request.bVelChange = bAccelChange;
	PendingPhysicsRequests.Add(Request);
}

void UPrimitiveComponent::SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent, FName /*BoneName*/)
{
	PhysicsLinearVelocity = bAddToCurrent ? PhysicsLinearVelocity + NewVel : NewVel;
}

void UPrimitiveComponent::SetPhysicsAngularVelocityInDegrees(FVector NewAngVel, bool bAddToCurrent, FName /*BoneName*/)
{
	PhysicsAngularVelocityInDegrees = bAddToCurrent ? PhysicsAngularVelocityInDegrees + NewAngVel : NewAngVel;
}

FVector UPrimitiveComponent::GetComponentVelocity() const
{
	return IsSimulatingPhysics() ? PhysicsLinearVelocity : Super::GetComponentVelocity();
}

void UPrimitiveComponent::ReceiveComponentDamage(float /*DamageAmount*/, const FDamageEvent& DamageEvent, AController* /*EventInstigator*/, AActor* /*DamageCauser*/)
{
	if (!bApplyImpulseOnDamage)
	{
		return;
	}
	UClass* DamageTypeClass = DamageEvent.DamageTypeClass.Get();
	const UDamageType* DamageTypeCDO = DamageTypeClass ? GetDefault<UDamageType>(DamageTypeClass) : GetDefault<UDamageType>();
	if (!DamageTypeCDO || DamageTypeCDO->DamageImpulse <= 0.0f)
	{
		return;
	}
	if (DamageEvent.IsOfType(FPointDamageEvent::ClassID))
	{
		const FPointDamageEvent& PointDamageEvent = static_cast<const FPointDamageEvent&>(DamageEvent);
		if (!PointDamageEvent.ShotDirection.IsNearlyZero() && IsSimulatingPhysics(PointDamageEvent.HitInfo.BoneName))
		{
			const FVector ImpulseToApply = PointDamageEvent.ShotDirection.GetSafeNormal() * DamageTypeCDO->DamageImpulse;
			AddImpulseAtLocation(ImpulseToApply, PointDamageEvent.HitInfo.ImpactPoint, PointDamageEvent.HitInfo.BoneName);
		}
	}
	else if (DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
	{
		const FRadialDamageEvent& RadialDamageEvent = static_cast<const FRadialDamageEvent&>(DamageEvent);
		AddRadialImpulse(RadialDamageEvent.Origin, RadialDamageEvent.Params.OuterRadius, DamageTypeCDO->DamageImpulse, RIF_Linear, DamageTypeCDO->bRadialDamageVelChange);
	}
}

void UPrimitiveComponent::OnUnregister()
{
	// An unregistered component overlaps nothing; during collection the others may be gone too.
	const bool bNotify = !IsUnreachable() && !HasAnyFlags(RF_BeginDestroyed);
	ClearComponentOverlaps(bNotify, false);
	Super::OnUnregister();
}
