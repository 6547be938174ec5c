#include "Particles/ParticleSystemComponent.h"

#include "Particles/ParticleSystem.h"

UParticleSystemComponent::UParticleSystemComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UParticleSystemComponent::SetTemplate(UParticleSystem* NewTemplate)
{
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
