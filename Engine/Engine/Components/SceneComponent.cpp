/*
 * Keeps components placed in an attachment tree. The relative location, rotation and scale are the
 * stored values; ComponentToWorld is derived from them and the parent's socket transform. World
 * setters convert their input to relative values and join the relative setters, and a change ends
 * in UpdateComponentToWorld, which refreshes bounds, tells listeners and then updates the
 * children. Attaching and detaching rewrite the relative values by rule and need a current
 * ComponentToWorld to hold a world place. Before registration SetupAttachment only records a
 * parent; OnRegister makes the link in both directions.
 */
#include "Components/SceneComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY(LogSceneComponent);

namespace SceneComponentPrivate
{
// Rotations closer than this are the same rotation for move checks.
constexpr double QuatTolerance = 1.e-8;

FRotator RotatorFromQuat(const FQuat& Quat)
{
	return Quat.Rotator();
}
}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bAbsoluteLocation(false)
	, bAbsoluteRotation(false)
	, bAbsoluteScale(false)
	, bVisible(true)
	, bHiddenInGame(false)
{
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(GetRelativeRotationQuat(), RelativeLocation, RelativeScale3D);
}

// Caches the quaternion of RelativeRotation together with the rotator it came from. Code may
// therefore assign RelativeRotation directly, as attaching does, without having to invalidate
// anything. The reference returned is to the cache itself, so its value can change at a later
// call.
const FQuat& USceneComponent::GetRelativeRotationQuat() const
{
	const FRotator& Source = RelativeRotationQuatSource;
	// Compared angle by angle: yaw 360 after yaw 0 is converted again although it is the same
	// rotation, which costs a little but cannot serve a stale value.
	if (Source.Pitch != RelativeRotation.Pitch || Source.Yaw != RelativeRotation.Yaw || Source.Roll != RelativeRotation.Roll)
	{
		RelativeRotationQuat = RelativeRotation.Quaternion();
		RelativeRotationQuatSource = RelativeRotation;
	}
	return RelativeRotationQuat;
}

// ---- World transform computation ----

FTransform USceneComponent::CalcNewComponentToWorld(const FTransform& NewRelativeTransform, const USceneComponent* Parent, FName SocketName) const
{
	// A null Parent means the current attachment, not "as if detached", and the socket name passed
	// along with it is replaced too.
	if (!Parent)
	{
		Parent = AttachParent;
		SocketName = AttachSocketName;
	}
	if (!Parent)
	{
		return NewRelativeTransform;
	}
	const FTransform ParentToWorld = Parent->GetSocketTransform(SocketName);
	// The left transform applies first. A relative location of (10, 0, 0) under a parent at (100,
	// 0, 0) with yaw 90 and scale 2 is scaled to (20, 0, 0), turned to (0, 20, 0) and ends at
	// (100, 20, 0).
	FTransform NewComponentToWorld = NewRelativeTransform * ParentToWorld;
	// An absolute part is read as a world value and replaces the composed one. With only this flag
	// set, the example above ends at (10, 0, 0) while rotation and scale still follow the parent.
	if (bAbsoluteLocation)
	{
		NewComponentToWorld.SetTranslation(NewRelativeTransform.GetTranslation());
	}
	if (bAbsoluteRotation)
	{
		NewComponentToWorld.SetRotation(NewRelativeTransform.GetRotation());
	}
	if (bAbsoluteScale)
	{
		NewComponentToWorld.SetScale3D(NewRelativeTransform.GetScale3D());
	}
	return NewComponentToWorld;
}

void USceneComponent::UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	// A component attached to nothing is where its relative transform puts it (every move of a
	// root comes here, so it skips the copy through the parent's composition). Its parts are
	// copied one by one, as they were written: what reads the transform next (bounds, the body)
	// then finds each value in a single earlier write rather than spread over two.
	if (AttachParent)
	{
		ComponentToWorld = CalcNewComponentToWorld(GetRelativeTransform());
	}
	else
	{
		ComponentToWorld.SetComponents(GetRelativeRotationQuat(), RelativeLocation, RelativeScale3D);
	}
	// Set before the callbacks, so a listener that calls ConditionalUpdateComponentToWorld does
	// not start the update again.
	bComponentToWorldUpdated = true;
	// Bounds come before the notifications, so listeners read bounds that match the new transform.
	UpdateBounds();
	OnUpdateTransform(UpdateTransformFlags, Teleport);
	TransformUpdated.Broadcast(this, UpdateTransformFlags, Teleport);
	// Children go last because they compose with the ComponentToWorld written above. The added
	// flag tells them that the move came from a parent and not from their own relative values.
	UpdateChildTransforms(UpdateTransformFlags | EUpdateTransformFlags::PropagateFromParent, Teleport);
}

void USceneComponent::ConditionalUpdateComponentToWorld()
{
	if (!bComponentToWorldUpdated)
	{
		UpdateComponentToWorld();
	}
}

// Updates depth first: each child updated here runs its own full update, including its children,
// before the next sibling. A skipped child's whole subtree is skipped with it, since its world
// transform has not changed.
void USceneComponent::UpdateChildTransforms(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	if (AttachChildren.IsEmpty())
	{
		return;
	}
	// Children may detach while being updated (listeners), so walk a copy.
	const TArray<USceneComponent*> Children = AttachChildren;
	for (USceneComponent* Child : Children)
	{
		// An earlier child's listeners may have detached this one or given it another parent since
		// the copy was made; it then no longer takes its place from here.
		if (Child && Child->AttachParent == this)
		{
			// A child with all three absolute flags does not depend on this transform.
			if (!(Child->bAbsoluteLocation && Child->bAbsoluteRotation && Child->bAbsoluteScale))
			{
				Child->UpdateComponentToWorld(UpdateTransformFlags, Teleport);
			}
		}
	}
}

// Writes unconditionally and leaves the check for a real change to the callers. All the parts are
// stored before the single update, so listeners do not see a half-changed transform.
void USceneComponent::SetRelativeTransformInternal(const FVector& NewLocation, const FRotator& NewRotation, const FVector& NewScale, ETeleportType Teleport)
{
	RelativeLocation = NewLocation;
	RelativeRotation = NewRotation;
	RelativeScale3D = NewScale;
	UpdateComponentToWorld(EUpdateTransformFlags::None, Teleport);
}

// ---- Relative setters ----

void USceneComponent::SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// The current rotator is passed back unchanged, so without a sweep only the location can
	// differ.
	SetRelativeLocationAndRotation(NewLocation, RelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// The rotator is the stored form, so a quaternion is converted before it enters the common
	// path.
	SetRelativeLocationAndRotation(RelativeLocation, SceneComponentPrivate::RotatorFromQuat(NewRotation), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!bSweep)
	{
		// Nothing can block: keep the exact relative values rather than going through world space.
		if (OutSweepHitResult)
		{
			*OutSweepHitResult = FHitResult(1.0f);
		}
		// Setting the values already held causes no update and no broadcast.
		if (NewLocation != RelativeLocation || NewRotation != RelativeRotation)
		{
			SetRelativeTransformInternal(NewLocation, NewRotation, RelativeScale3D, Teleport);
		}
		return;
	}
	// For a swept move the wanted relative place is first composed into world space, with parent
	// and absolute flags applied, because MoveComponent takes a world delta and a world rotation.
	// The delta is measured from ComponentToWorld, which must therefore be current.
	const FTransform DesiredWorldTransform = CalcNewComponentToWorld(FTransform(NewRotation, NewLocation, RelativeScale3D));
	const FVector DesiredDelta = DesiredWorldTransform.GetTranslation() - ComponentToWorld.GetTranslation();
	MoveComponent(DesiredDelta, DesiredWorldTransform.GetRotation(), bSweep, OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewLocation, SceneComponentPrivate::RotatorFromQuat(NewRotation), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
	if (NewScale3D != RelativeScale3D)
	{
		// NaN compares unequal to everything, so such a scale passes the test above and has to be
		// caught here, before it spreads into the world transform and the children.
		if (NewScale3D.ContainsNaN())
		{
			UE_LOG(LogSceneComponent, Warning, TEXT("SetRelativeScale3D on %s: the scale is not a number; it stays %s."), *GetReadableName(), *RelativeScale3D.ToString());
			return;
		}
		RelativeScale3D = NewScale3D;
		UpdateComponentToWorld();
	}
}

// Without a sweep this updates and broadcasts even when the values are the same, unlike
// SetRelativeLocationAndRotation.
void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FRotator NewRotation = SceneComponentPrivate::RotatorFromQuat(NewTransform.GetRotation());
	if (!bSweep)
	{
		if (OutSweepHitResult)
		{
			*OutSweepHitResult = FHitResult(1.0f);
		}
		SetRelativeTransformInternal(NewTransform.GetTranslation(), NewRotation, NewTransform.GetScale3D(), Teleport);
		return;
	}
	// With a sweep the move runs at the old scale and the new scale follows as a separate step, so
	// listeners can be told twice.
	SetRelativeLocationAndRotation(NewTransform.GetTranslation(), NewRotation, bSweep, OutSweepHitResult, Teleport);
	SetRelativeScale3D(NewTransform.GetScale3D());
}

void USceneComponent::ResetRelativeTransform()
{
	SetRelativeTransform(FTransform::Identity);
}

void USceneComponent::AddRelativeLocation(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocation(RelativeLocation + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddRelativeRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Angles are added one by one rather than composed as rotations, and without a sweep the sum
	// is stored as it is: yaw 350 plus 20 becomes 370.
	SetRelativeRotation(RelativeRotation + DeltaRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddRelativeRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// The right-hand quaternion applies first, so a delta on the left turns about the parent's
	// axes. AddLocalRotation uses the other order.
	const FQuat NewRelativeQuat = DeltaRotation * RelativeRotation.Quaternion();
	SetRelativeRotation(NewRelativeQuat, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FQuat CurrentRelativeQuat = RelativeRotation.Quaternion();
	// The offset is given along the component's own axes and is turned into the parent's space
	// before it is added: at yaw 90, (10, 0, 0) becomes (0, 10, 0). The component's scale plays no
	// part.
	const FVector LocalOffset = CurrentRelativeQuat.RotateVector(DeltaLocation);
	SetRelativeLocation(RelativeLocation + LocalOffset, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Goes through a quaternion so that the rotations are composed, not added angle by angle as in
	// AddRelativeRotation with a rotator.
	AddLocalRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// With the delta on the right it applies first, so the turn is about the component's own axes.
	const FQuat NewRelativeQuat = RelativeRotation.Quaternion() * DeltaRotation;
	SetRelativeRotation(NewRelativeQuat, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalTransform(const FTransform& DeltaTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// The delta applies first and is then scaled and turned by the current relative transform. At
	// scale 2 and no rotation a delta of (5, 0, 0) moves the component by 10, where AddLocalOffset
	// would move it by 5.
	const FTransform NewRelativeTransform = DeltaTransform * GetRelativeTransform();
	SetRelativeTransform(NewRelativeTransform, bSweep, OutSweepHitResult, Teleport);
}

// ---- Absolute flags ----

void USceneComponent::SetAbsolute(bool bNewAbsoluteLocation, bool bNewAbsoluteRotation, bool bNewAbsoluteScale)
{
	// Only the meaning of the relative values changes; they are not converted, so the component
	// can jump. A relative X of 10 under an unrotated, unscaled parent at X 100 goes from world
	// 110 to world 10 when its location becomes absolute.
	bAbsoluteLocation = bNewAbsoluteLocation;
	bAbsoluteRotation = bNewAbsoluteRotation;
	bAbsoluteScale = bNewAbsoluteScale;
	UpdateComponentToWorld();
}

void USceneComponent::SetUsingAbsoluteLocation(bool bInAbsoluteLocation)
{
	SetAbsolute(bInAbsoluteLocation, bAbsoluteRotation, bAbsoluteScale);
}

void USceneComponent::SetUsingAbsoluteRotation(bool bInAbsoluteRotation)
{
	SetAbsolute(bAbsoluteLocation, bInAbsoluteRotation, bAbsoluteScale);
}

void USceneComponent::SetUsingAbsoluteScale(bool bInAbsoluteScale)
{
	SetAbsolute(bAbsoluteLocation, bAbsoluteRotation, bInAbsoluteScale);
}

// ---- World setters ----

FVector USceneComponent::GetForwardVector() const
{
	// The axis has unit length whatever the scale, and is as current as the last
	// UpdateComponentToWorld.
	return ComponentToWorld.GetUnitAxis(EAxis::X);
}

FVector USceneComponent::GetRightVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::Y);
}

FVector USceneComponent::GetUpVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::Z);
}

void USceneComponent::SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	FVector NewRelLocation = NewLocation;
	// With an absolute location the relative value already is the world value, so converting it
	// would misplace the component.
	if (AttachParent && !bAbsoluteLocation)
	{
		const FTransform ParentToWorld = AttachParent->GetSocketTransform(AttachSocketName);
		// Undoes the parent's translation, rotation and scale: under an unrotated parent at X 100
		// with scale 2, world X 120 becomes relative X 10.
		NewRelLocation = ParentToWorld.InverseTransformPosition(NewLocation);
	}
	SetRelativeLocation(NewRelLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!AttachParent)
	{
		// Keep the rotator as given (no round trip through a quaternion).
		SetRelativeRotation(NewRotation, bSweep, OutSweepHitResult, Teleport);
		return;
	}
	SetWorldRotation(NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	FQuat NewRelRotation = NewRotation;
	if (AttachParent && !bAbsoluteRotation)
	{
		const FTransform ParentToWorld = AttachParent->GetSocketTransform(AttachSocketName);
		// The parent's inverse goes on the left to cancel the parent's rotation in the later
		// composition: under a parent at yaw 90, a wanted world yaw of 120 becomes a relative yaw
		// of 30.
		NewRelRotation = ParentToWorld.GetRotation().Inverse() * NewRotation;
	}
	SetRelativeRotation(NewRelRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Unattached, world and relative values are the same, so the rotator goes in exactly as given.
	if (!AttachParent)
	{
		SetRelativeLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
		return;
	}
	SetWorldLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	FQuat NewRelRotation = NewRotation;
	FVector NewRelLocation = NewLocation;
	// Each part is converted only if its absolute flag is off. Location and rotation then go on in
	// a single call, so children and listeners do not see the new location with the old rotation.
	if (AttachParent)
	{
		const FTransform ParentToWorld = AttachParent->GetSocketTransform(AttachSocketName);
		if (!bAbsoluteLocation)
		{
			NewRelLocation = ParentToWorld.InverseTransformPosition(NewLocation);
		}
		if (!bAbsoluteRotation)
		{
			NewRelRotation = ParentToWorld.GetRotation().Inverse() * NewRotation;
		}
	}
	SetRelativeLocationAndRotation(NewRelLocation, NewRelRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
	FVector NewRelScale = NewScale;
	if (AttachParent && !bAbsoluteScale)
	{
		const FTransform ParentToWorld = AttachParent->GetSocketTransform(AttachSocketName);
		// Divides axis by axis: a wanted 6 under a parent scale of 2 gives 3. The safe reciprocal
		// is 0 for an axis whose parent scale is nearly zero, which avoids an infinite result; the
		// wanted world scale cannot be reached on that axis.
		NewRelScale = NewScale * FTransform::GetSafeScaleReciprocal(ParentToWorld.GetScale3D());
	}
	SetRelativeScale3D(NewRelScale);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!AttachParent)
	{
		SetRelativeTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
		return;
	}
	const FTransform ParentToWorld = AttachParent->GetSocketTransform(AttachSocketName);
	FTransform RelativeTM = NewTransform.GetRelativeTransform(ParentToWorld);
	// Absolute parts go back to the world values given, because CalcNewComponentToWorld will use
	// them without applying the parent.
	if (bAbsoluteLocation)
	{
		RelativeTM.SetTranslation(NewTransform.GetTranslation());
	}
	if (bAbsoluteRotation)
	{
		RelativeTM.SetRotation(NewTransform.GetRotation());
	}
	if (bAbsoluteScale)
	{
		RelativeTM.SetScale3D(NewTransform.GetScale3D());
	}
	SetRelativeTransform(RelativeTM, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetWorldLocation(GetComponentLocation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	AddWorldRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// A delta on the left of the world rotation turns the component about the world axes.
	const FQuat NewWorldRotation = DeltaRotation * GetComponentQuat();
	SetWorldRotation(NewWorldRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldTransform(const FTransform& DeltaTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// The delta's parts are applied separately: the rotation turns the component in place without
	// swinging its location, the translation is added along the world axes, and the delta's scale
	// is not used.
	const FQuat NewWorldRotation = DeltaTransform.GetRotation() * GetComponentQuat();
	const FVector NewWorldLocation = GetComponentLocation() + DeltaTransform.GetTranslation();
	SetWorldTransform(FTransform(NewWorldRotation, NewWorldLocation, GetComponentScale()), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldTransformKeepScale(const FTransform& DeltaTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// AddWorldTransform already passes the current world scale on, so the work is the same.
	AddWorldTransform(DeltaTransform, bSweep, OutSweepHitResult, Teleport);
}

// ---- Moving ----

bool USceneComponent::MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit, EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	return MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
}

bool USceneComponent::MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit, EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	return MoveComponentImpl(Delta, NewRotation.Quaternion(), bSweep, OutHit, MoveFlags, Teleport);
}

// Moves the full way whatever bSweep and MoveFlags say. OutHit, when given, is therefore filled
// with a time of 1, meaning nothing was hit, and the result is true even if the component was
// already in place.
bool USceneComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool /*bSweep*/, FHitResult* OutHit, EMoveComponentFlags /*MoveFlags*/, ETeleportType Teleport)
{
	if (OutHit)
	{
		*OutHit = FHitResult(1.0f);
	}
	// The delta must be exactly zero while the rotation may differ within the tolerance; the call
	// then ends without an update or a broadcast.
	if (Delta.IsZero() && NewRotation.Equals(ComponentToWorld.GetRotation(), SceneComponentPrivate::QuatTolerance))
	{
		return true;
	}
	InternalSetWorldLocationAndRotation(GetComponentLocation() + Delta, NewRotation, false, Teleport);
	return true;
}

bool USceneComponent::InternalSetWorldLocationAndRotation(FVector NewLocation, const FQuat& RotationQuat, bool /*bNoPhysics*/, ETeleportType Teleport)
{
	// World values turned into relative ones under the parent (or socket), then applied.
	FQuat NewRotationQuat = RotationQuat;
	if (AttachParent)
	{
		const FTransform ParentToWorld = AttachParent->GetSocketTransform(AttachSocketName);
		if (!bAbsoluteLocation)
		{
			NewLocation = ParentToWorld.InverseTransformPosition(NewLocation);
		}
		if (!bAbsoluteRotation)
		{
			NewRotationQuat = ParentToWorld.GetRotation().Inverse() * NewRotationQuat;
		}
	}
	// Compared after the conversion, so in the parent's space, and with the default tolerance of
	// Equals. A smaller shift is dropped unless the rotation changes as well.
	const bool bDiffLocation = !NewLocation.Equals(RelativeLocation);
	// The current rotator is kept when it already gives this rotation (rotators are not unique).
	const FQuat& CurrentRotationQuat = GetRelativeRotationQuat();
	// The exact comparison comes first so that identical rotations skip the tolerance test.
	const bool bDiffRotation = CurrentRotationQuat != NewRotationQuat && !CurrentRotationQuat.Equals(NewRotationQuat, SceneComponentPrivate::QuatTolerance);
	if (!bDiffLocation && !bDiffRotation)
	{
		// False means that nothing was written and no listener was called.
		return false;
	}
	if (bDiffRotation)
	{
		SetRelativeTransformInternal(NewLocation, SceneComponentPrivate::RotatorFromQuat(NewRotationQuat), RelativeScale3D, Teleport);
	}
	else
	{
		// Only the place changes (most moves): the rotator and the scale are left as they are.
		RelativeLocation = NewLocation;
		UpdateComponentToWorld(EUpdateTransformFlags::None, Teleport);
	}
	return true;
}

// ---- Attachment ----

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	// ensureMsgf returns its condition, so a failed check is reported and the call then leaves the
	// component as it was.
	if (!ensureMsgf(!IsRegistered(), "SetupAttachment is for components not registered yet; use AttachToComponent"))
	{
		return;
	}
	if (!ensureMsgf(InParent != this, "Cannot attach a component to itself"))
	{
		return;
	}
	// A cycle would make the walks up AttachParent, such as the one in IsAttachedTo, run without
	// end.
	if (!ensureMsgf(InParent == nullptr || !InParent->IsAttachedTo(this), "Attaching would make an attachment cycle"))
	{
		return;
	}
	// A parent that is only recorded does not list this component yet, so a second call before
	// registration may still choose another one.
	if (!ensureMsgf(AttachParent == nullptr || !AttachParent->AttachChildren.Contains(this), "SetupAttachment on a component already attached; use AttachToComponent"))
	{
		return;
	}
	// The parent's AttachChildren is left alone on purpose: a parent that does not list this
	// component is how OnRegister recognises an attachment still to be made.
	AttachParent = InParent;
	AttachSocketName = InSocketName;
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	// Checks, leaves the old parent, joins the new one, then applies the rules part by part.
	if (!Parent)
	{
		UE_LOG(LogSceneComponent, Warning, TEXT("AttachToComponent: no parent given for %s."), *GetReadableName());
		return false;
	}
	// Tested separately because IsAttachedTo does not count a component as attached to itself.
	if (Parent == this)
	{
		UE_LOG(LogSceneComponent, Warning, TEXT("AttachToComponent: %s cannot be attached to itself."), *GetReadableName());
		return false;
	}
	if (Parent->IsAttachedTo(this))
	{
		UE_LOG(LogSceneComponent, Warning, TEXT("AttachToComponent: %s is already above %s; attaching would make a cycle."), *GetReadableName(), *Parent->GetReadableName());
		return false;
	}
	// A static component would otherwise be carried along by a parent that moves. The reverse is
	// allowed: a static parent takes children of any mobility.
	if (Mobility == EComponentMobility::Static && Parent->Mobility != EComponentMobility::Static)
	{
		UE_LOG(LogSceneComponent, Warning, TEXT("AttachToComponent: %s is static and cannot be attached to %s, which is not."), *GetReadableName(), *Parent->GetReadableName());
		return false;
	}
	// The world transform the keep-world rules keep must be the current one.
	ConditionalUpdateComponentToWorld();
	// The parent's transform is used below to turn this component's world place into a relative
	// one, so it must be current too.
	Parent->ConditionalUpdateComponentToWorld();
	// AttachParent alone does not prove a link, since SetupAttachment sets it without adding to
	// the parent's list.
	const bool bWasAttached = AttachParent && AttachParent->AttachChildren.Contains(this);
	// Success without applying the rules: a repeated call with SnapToTarget does not reset an
	// offset given since the first one.
	if (bWasAttached && AttachParent == Parent && AttachSocketName == SocketName)
	{
		return true;
	}

	// Keep our place among the parent's children when only the socket changes.
	int32 LastAttachIndex = INDEX_NONE;
	if (bWasAttached)
	{
		if (AttachParent == Parent)
		{
			// Read before the detach below removes the entry. With children A, B, C, moving B to
			// another socket remembers 1, and inserting there into A, C restores the order.
			LastAttachIndex = Parent->AttachChildren.Find(this);
		}
		// Detaching recomputes ComponentToWorld, so the rules are passed on in detachment form:
		// parts to be kept in world space come out of it unchanged and can be converted below.
		DetachFromComponent(FDetachmentTransformRules(AttachmentRules, false));
	}

	AttachParent = Parent;
	AttachSocketName = SocketName;
	// Callbacks during the detach may have shortened the list, so the index is checked again; the
	// component goes to the end if it no longer fits.
	if (LastAttachIndex != INDEX_NONE && LastAttachIndex <= Parent->AttachChildren.Num())
	{
		Parent->AttachChildren.Insert(this, LastAttachIndex);
	}
	else
	{
		Parent->AttachChildren.Add(this);
	}

	const FTransform ParentToWorld = Parent->GetSocketTransform(SocketName);
	// ComponentToWorld has not been recomputed under the new parent yet, so it still holds the old
	// world place, here expressed in the socket's space. Only the keep-world cases use the result.
	const FTransform RelativeTM = ComponentToWorld.GetRelativeTransform(ParentToWorld);

	switch (AttachmentRules.LocationRule)
	{
	// The value stays but is now measured from the new socket, so the component may jump.
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		// An absolute location is stored as the world value itself. Otherwise world X 110 under an
		// unrotated, unscaled socket at X 100 becomes 10.
		RelativeLocation = bAbsoluteLocation ? ComponentToWorld.GetTranslation() : RelativeTM.GetTranslation();
		break;
	case EAttachmentRule::SnapToTarget:
		RelativeLocation = FVector::ZeroVector;
		break;
	}
	switch (AttachmentRules.RotationRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		RelativeRotation = SceneComponentPrivate::RotatorFromQuat(bAbsoluteRotation ? ComponentToWorld.GetRotation() : RelativeTM.GetRotation());
		break;
	case EAttachmentRule::SnapToTarget:
		RelativeRotation = FRotator::ZeroRotator;
		break;
	}
	switch (AttachmentRules.ScaleRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		RelativeScale3D = bAbsoluteScale ? ComponentToWorld.GetScale3D() : RelativeTM.GetScale3D();
		break;
	case EAttachmentRule::SnapToTarget:
		// Snapping the scale means taking on the socket's scale, hence one and not zero.
		RelativeScale3D = FVector::OneVector;
		break;
	}

	// These callbacks see the new parent and relative values, but ComponentToWorld is still the
	// old one until the update below.
	Parent->OnChildAttached(this);
	OnAttachmentChanged();
	// Sent as a teleport because the change of place is a jump and not a motion to derive a
	// velocity from.
	UpdateComponentToWorld(EUpdateTransformFlags::None, ETeleportType::TeleportPhysics);
	return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	// Leaves the parent; kept-world parts take their current world values as relative ones.
	if (!AttachParent)
	{
		return;
	}
	// Has to run while the parent is still set, since the world values kept below depend on it.
	ConditionalUpdateComponentToWorld();
	// Held in a local because AttachParent is cleared before the old parent is told; both sides of
	// the link are gone by the time the callbacks run.
	USceneComponent* OldParent = AttachParent;
	OldParent->AttachChildren.Remove(this);
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	OldParent->OnChildDetached(this);
	OnAttachmentChanged();

	if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
	{
		// With no parent left the relative value is the world value, so copying it keeps the
		// place. Under KeepRelative a relative X of 10 below an unrotated, unscaled parent at X
		// 100 jumps from world 110 to 10.
		RelativeLocation = ComponentToWorld.GetTranslation();
	}
	if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
	{
		RelativeRotation = GetComponentRotation();
	}
	if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
	{
		RelativeScale3D = ComponentToWorld.GetScale3D();
	}
	UpdateComponentToWorld(EUpdateTransformFlags::None, ETeleportType::TeleportPhysics);
}

AActor* USceneComponent::GetAttachParentActor() const
{
	return AttachParent ? AttachParent->GetOwner() : nullptr;
}

USceneComponent* USceneComponent::GetChildComponent(int32 ChildIndex) const
{
	// Negative and too large indices give null.
	return AttachChildren.IsValidIndex(ChildIndex) ? AttachChildren[ChildIndex] : nullptr;
}

void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	// Whatever the caller had in the array is dropped.
	Children.Reset();
	for (USceneComponent* Child : AttachChildren)
	{
		if (Child)
		{
			Children.Add(Child);
		}
	}
	if (bIncludeAllDescendants)
	{
		// Breadth first: direct children, then theirs.
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			// Children grows during this walk and its Num is read again on each pass, which is
			// what reaches deeper levels. The walk ends only because attaching refuses cycles.
			for (USceneComponent* GrandChild : Children[Index]->AttachChildren)
			{
				if (GrandChild)
				{
					Children.Add(GrandChild);
				}
			}
		}
	}
}

void USceneComponent::GetParentComponents(TArray<USceneComponent*>& Parents) const
{
	Parents.Reset();
	// Nearest parent first, the top of the tree last.
	for (USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
	{
		Parents.Add(Parent);
	}
}

// Walks up through all ancestors, not just the direct parent. A component is not attached to
// itself, and null gives false.
bool USceneComponent::IsAttachedTo(const USceneComponent* TestComp) const
{
	if (!TestComp)
	{
		return false;
	}
	for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
	{
		if (Parent == TestComp)
		{
			return true;
		}
	}
	return false;
}

void USceneComponent::SetAttachSocketName(FName NewSocketName)
{
	if (AttachSocketName != NewSocketName)
	{
		AttachSocketName = NewSocketName;
		// The relative values are kept, so the component moves to the same offset from the new
		// socket.
		UpdateComponentToWorld();
	}
}

// ---- Sockets ----

void USceneComponent::QuerySupportedSockets(TArray<FName>& OutSocketNames) const
{
	OutSocketNames.Reset();
}

TArray<FName> USceneComponent::GetAllSocketNames() const
{
	TArray<FName> Names;
	QuerySupportedSockets(Names);
	return Names;
}

// The name is ignored: any socket, even an unknown one, is the component's own transform. Children
// attached with a socket name therefore still get a valid place.
FTransform USceneComponent::GetSocketTransform(FName /*InSocketName*/, ERelativeTransformSpace TransformSpace) const
{
	switch (TransformSpace)
	{
	case RTS_Actor:
		if (const AActor* Owner = GetOwner())
		{
			return ComponentToWorld.GetRelativeTransform(Owner->GetTransform());
		}
		// Without an owner there is no actor space to convert to, so the world transform is
		// returned.
		return ComponentToWorld;
	case RTS_Component:
	case RTS_ParentBoneSpace:
		// The socket coincides with the component, so there is no offset in its own space.
		return FTransform::Identity;
	default:
		return ComponentToWorld;
	}
}

FVector USceneComponent::GetSocketLocation(FName InSocketName) const
{
	return GetSocketTransform(InSocketName, RTS_World).GetTranslation();
}

FRotator USceneComponent::GetSocketRotation(FName InSocketName) const
{
	return GetSocketTransform(InSocketName, RTS_World).Rotator();
}

FQuat USceneComponent::GetSocketQuaternion(FName InSocketName) const
{
	return GetSocketTransform(InSocketName, RTS_World).GetRotation();
}

// ---- Bounds ----

FBoxSphereBounds USceneComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// A single point at the component's location, with no extent.
	return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0);
}

void USceneComponent::UpdateBounds()
{
	Bounds = CalcBounds(ComponentToWorld);
}

// ---- Visibility ----

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	// The callback runs only on a real change, but the descendants below are visited either way,
	// so a child that differs is brought into line even when this component already has the value.
	if (bNewVisibility != bool(bVisible))
	{
		bVisible = bNewVisibility;
		OnVisibilityChanged();
	}
	if (bPropagateToChildren)
	{
		TArray<USceneComponent*> Descendants;
		GetChildrenComponents(true, Descendants);
		for (USceneComponent* Descendant : Descendants)
		{
			// PropagateVisibility sets a single component and does not walk further down. The list
			// already holds all descendants, so deep ones are not visited again for each ancestor.
			Descendant->PropagateVisibility(bNewVisibility);
		}
	}
}

void USceneComponent::PropagateVisibility(bool bNewVisibility)
{
	if (bNewVisibility != bool(bVisible))
	{
		bVisible = bNewVisibility;
		OnVisibilityChanged();
	}
}

void USceneComponent::ToggleVisibility(bool bPropagateToChildren)
{
	// Descendants receive this component's new value; they are not toggled one by one.
	SetVisibility(!bVisible, bPropagateToChildren);
}

bool USceneComponent::IsVisible() const
{
	// The flag counts in game worlds only. Elsewhere, or without a world, bVisible decides alone.
	if (bHiddenInGame)
	{
		const UWorld* World = GetWorld();
		if (World && World->IsGameWorld())
		{
			return false;
		}
	}
	return bVisible;
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
	if (bNewHidden != bool(bHiddenInGame))
	{
		bHiddenInGame = bNewHidden;
		OnHiddenInGameChanged();
	}
	// Works like SetVisibility: descendants get the value even if this component's own flag did
	// not change.
	if (bPropagateToChildren)
	{
		TArray<USceneComponent*> Descendants;
		GetChildrenComponents(true, Descendants);
		for (USceneComponent* Descendant : Descendants)
		{
			Descendant->PropagateHiddenInGame(bNewHidden);
		}
	}
}

void USceneComponent::PropagateHiddenInGame(bool bNewHidden)
{
	if (bNewHidden != bool(bHiddenInGame))
	{
		bHiddenInGame = bNewHidden;
		OnHiddenInGameChanged();
	}
}

bool USceneComponent::ShouldRender() const
{
	const AActor* Owner = GetOwner();
	const UWorld* World = GetWorld();
	// A hidden owner matters in a game world only, the same limit IsVisible puts on bHiddenInGame.
	const bool bOwnerHidden = Owner && Owner->IsHidden() && World && World->IsGameWorld();
	return IsVisible() && !bOwnerHidden;
}

// ---- Mobility ----

void USceneComponent::SetMobility(EComponentMobility::Type NewMobility)
{
	if (NewMobility == Mobility)
	{
		return;
	}
	Mobility = NewMobility;
	if (NewMobility == EComponentMobility::Static)
	{
		// Nothing to pass down, as static is the least mobile setting and children may be more
		// mobile than their parent.
		return;
	}
	// A child can never be less mobile than its parent.
	for (USceneComponent* Child : AttachChildren)
	{
		// Mobility rises from Static through Stationary to Movable. A parent made Movable raises
		// Static and Stationary children, and each raised child does the same for its own; one
		// that is mobile enough is left alone together with its subtree.
		if (Child && Child->GetMobility() < NewMobility)
		{
			Child->SetMobility(NewMobility);
		}
	}
}

// ---- Registration and destruction ----

void USceneComponent::OnRegister()
{
	// SetupAttachment only named the parent; the real attachment happens now.
	if (AttachParent && !AttachParent->AttachChildren.Contains(this))
	{
		// The recorded parent is cleared first, so that a refused attachment leaves the component
		// unattached instead of naming a parent that does not list it.
		USceneComponent* DesiredParent = AttachParent;
		const FName DesiredSocket = AttachSocketName;
		AttachParent = nullptr;
		AttachSocketName = NAME_None;
		// Values set before registration were meant relative to the parent, so they are kept and
		// not converted from a world place.
		if (!AttachToComponent(DesiredParent, FAttachmentTransformRules::KeepRelativeTransform, DesiredSocket))
		{
			UE_LOG(LogSceneComponent, Warning, TEXT("%s could not attach to %s at registration."), *GetReadableName(), *DesiredParent->GetReadableName());
		}
	}
	// Needed for components without a parent too, and done before the base class runs so that it
	// finds a current transform and bounds.
	UpdateComponentToWorld();
	Super::OnRegister();
}

void USceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	// The whole actor going away keeps its tree; a single component hands its children on.
	if (!bDestroyingHierarchy)
	{
		// A copy, because each attach or detach below removes an entry from AttachChildren.
		const TArray<USceneComponent*> Children = AttachChildren;
		for (USceneComponent* Child : Children)
		{
			if (!Child || Child->AttachParent != this)
			{
				continue;
			}
			if (AttachParent)
			{
				// Children move up to this component's parent and keep their world place. No
				// socket is named, so they hang on the parent itself even if this component hung
				// on one of its sockets.
				Child->AttachToComponent(AttachParent, FAttachmentTransformRules::KeepWorldTransform);
			}
			else
			{
				Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			}
		}
		// Comes after the loop, which still needs AttachParent to find the children's new parent.
		DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
	Super::OnComponentDestroyed(bDestroyingHierarchy);
}

void USceneComponent::DestroyComponent(bool bPromoteChildren)
{
	if (bPromoteChildren && !IsBeingDestroyed())
	{
		AActor* Owner = GetOwner();
		// The root's first own child becomes the root and takes the others.
		if (Owner && Owner->GetRootComponent() == this)
		{
			USceneComponent* NewRoot = nullptr;
			for (USceneComponent* Child : AttachChildren)
			{
				// Children may belong to other actors. Those cannot become this owner's root, but
				// they are still handed to the new root below.
				if (Child && Child->GetOwner() == Owner)
				{
					NewRoot = Child;
					break;
				}
			}
			if (NewRoot)
			{
				// Detached first so that it stands at the top in its world place before its
				// siblings join it. The copy taken next no longer contains it.
				NewRoot->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
				const TArray<USceneComponent*> Children = AttachChildren;
				for (USceneComponent* Child : Children)
				{
					if (Child && Child != NewRoot)
					{
						Child->AttachToComponent(NewRoot, FAttachmentTransformRules::KeepWorldTransform);
					}
				}
				// The siblings have been moved by now, and the owner is given its new root only
				// after the old one is destroyed.
				Super::DestroyComponent(bPromoteChildren);
				Owner->SetRootComponent(NewRoot);
				return;
			}
		}
	}
	// Also the path when children are not promoted, when this is not the root, or when no child
	// belongs to the owner.
	Super::DestroyComponent(bPromoteChildren);
}

void USceneComponent::CalcBoundingCylinder(float& CylinderRadius, float& CylinderHalfHeight) const
{
	// The radius reaches the corners of the box in the XY plane: extents 3 and 4 give 5. Both
	// results come from the Bounds of the last update.
	CylinderRadius = float(FMath::Sqrt(Bounds.BoxExtent.X * Bounds.BoxExtent.X + Bounds.BoxExtent.Y * Bounds.BoxExtent.Y));
	CylinderHalfHeight = float(Bounds.BoxExtent.Z);
}
