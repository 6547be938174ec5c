/*
 * Adds to the shared effect component a legacy template, a finished event that passes the
 * component itself, and a store of beam values. The store is one map whose key joins the emitter
 * index and the kind of value, so the beam setters and getters meet only through that key.
 * Template changes go through the base class, which handles the restart.
 */
#include "Particles/ParticleSystemComponent.h"

#include "Particles/ParticleSystem.h"

UParticleSystemComponent::UParticleSystemComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UParticleSystemComponent::SetTemplate(UParticleSystem* NewTemplate)
{
	// Setting the same template again does nothing, so a running effect is not restarted by it.
	if (Template != NewTemplate)
	{
		Template = NewTemplate;
		OnTemplateChanged();
	}
}

UFXSystemAsset* UParticleSystemComponent::GetFXSystemAsset() const
{
	return Template;
}

void UParticleSystemComponent::ResetParticles(bool /*bEmptyInstances*/)
{
	// Clears the run state directly instead of calling Complete, which is what skips the finished
	// event and the pooling or auto-destroy that go with it.
	bRunning = false;
	bDeactivating = false;
	ElapsedTime = 0.0f;
	SetComponentTickEnabled(false);
	SetActiveFlag(false);
}

void UParticleSystemComponent::BroadcastSystemFinished()
{
	OnSystemFinished.Broadcast(this);
}

// One beam per emitter is all the game draws, so the source or target index is not kept apart.
void UParticleSystemComponent::SetBeamSourcePoint(int32 EmitterIndex, FVector NewSourcePoint, int32 /*SourceIndex*/)
{
	// Emitter 2's source point has key 2 * 256 + 0 = 512 and its target tangent 512 + 3 = 515.
	// Setting a value again replaces the old one.
	BeamValues.Add(BeamKey(EmitterIndex, EBeamValue::SourcePoint), NewSourcePoint);
}

void UParticleSystemComponent::SetBeamTargetPoint(int32 EmitterIndex, FVector NewTargetPoint, int32 /*TargetIndex*/)
{
	BeamValues.Add(BeamKey(EmitterIndex, EBeamValue::TargetPoint), NewTargetPoint);
}

void UParticleSystemComponent::SetBeamSourceTangent(int32 EmitterIndex, FVector NewTangentPoint, int32 /*SourceIndex*/)
{
	BeamValues.Add(BeamKey(EmitterIndex, EBeamValue::SourceTangent), NewTangentPoint);
}

void UParticleSystemComponent::SetBeamTargetTangent(int32 EmitterIndex, FVector NewTangentPoint, int32 /*TargetIndex*/)
{
	BeamValues.Add(BeamKey(EmitterIndex, EBeamValue::TargetTangent), NewTangentPoint);
}

bool UParticleSystemComponent::GetBeamSourcePoint(int32 EmitterIndex, int32 /*SourceIndex*/, FVector& OutSourcePoint) const
{
	// When nothing is found the out parameter keeps the caller's value; the other beam getters do
	// the same.
	const FVector* Found = BeamValues.Find(BeamKey(EmitterIndex, EBeamValue::SourcePoint));
	if (Found) { OutSourcePoint = *Found; }
	return Found != nullptr;
}

bool UParticleSystemComponent::GetBeamTargetPoint(int32 EmitterIndex, int32 /*TargetIndex*/, FVector& OutTargetPoint) const
{
	const FVector* Found = BeamValues.Find(BeamKey(EmitterIndex, EBeamValue::TargetPoint));
	if (Found) { OutTargetPoint = *Found; }
	return Found != nullptr;
}

bool UParticleSystemComponent::GetBeamSourceTangent(int32 EmitterIndex, int32 /*SourceIndex*/, FVector& OutTangentPoint) const
{
	const FVector* Found = BeamValues.Find(BeamKey(EmitterIndex, EBeamValue::SourceTangent));
	if (Found) { OutTangentPoint = *Found; }
	return Found != nullptr;
}

bool UParticleSystemComponent::GetBeamTargetTangent(int32 EmitterIndex, int32 /*TargetIndex*/, FVector& OutTangentPoint) const
{
	const FVector* Found = BeamValues.Find(BeamKey(EmitterIndex, EBeamValue::TargetTangent));
	if (Found) { OutTangentPoint = *Found; }
	return Found != nullptr;
}

