// The player's screen effects and heartbeat: the near-death vignette (the health component's
// near-death post-process) with the blood splatter and the heartbeat that follow it, the short hit
// effect after a point hit, the chameleon monitor parameter that mirrors both, the scripted
// near-death moment, the grain and blur post-processes for blueprints, and the death effect.

#include "Player/FPPCharacter.h"

#include "Components/AudioComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyPlayerController.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "HUD/HitEffectWidget.h"
#include "HUD/HUDWidget.h"
#include "Interaction/Effects/PostProcessEffectInterface.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPHealthComponent.h"
#include "Player/LightweightPostProcess.h"
#include "TimerManager.h"

namespace FPPCharacterScreenEffectsPrivate
{
// Entering near death brings the vignette up within a third of a second; leaving lets it fade.
constexpr float NearDeathRiseSpeed = 3.0f;
constexpr float NearDeathFadeSpeed = 0.3f;

UHitEffectWidget* HitEffectWidgetOf(const UHUDWidget* HUD)
{
	return HUD ? HUD->HitEffectWidget.Get() : nullptr;
}
}

void AFPPCharacter::BeginPlayScreenEffects()
{
	// Owned by the character and held by its reflected pointers, so they live as long as it does.
	if (!PostProcessGrain)
	{
		PostProcessGrain = NewObject<ULightweightPostProcess>(this, TEXT("PostProcessGrain"));
	}
	PostProcessGrain->Apply(PostProcessGrainData);
	if (!PostProcessBlur)
	{
		PostProcessBlur = NewObject<ULightweightPostProcess>(this, TEXT("PostProcessBlur"));
	}
	PostProcessBlur->Apply(PostProcessBlurData);
	// The health's low-health glitch and the hit effect share the hit post-process: the health
	// ticks first, so a running hit effect has the last word on it each frame.
	if (HealthComponent)
	{
		AddTickPrerequisiteComponent(HealthComponent);
	}
}

void AFPPCharacter::EndPlayScreenEffects()
{
	for (ULightweightPostProcess* PostProcess : {PostProcessGrain.Get(), PostProcessBlur.Get()})
	{
		if (PostProcess)
		{
			PostProcess->Remove();
		}
	}
	PostProcessGrain = nullptr;
	PostProcessBlur = nullptr;
}

void AFPPCharacter::OnDeathScreenEffects()
{
	if (HealthComponent)
	{
		if (ULightweightPostProcess* Death = HealthComponent->GetPostProcessDeath())
		{
			Death->bIsEnabled = true;
		}
	}
	if (DeathSoundMixModifier)
	{
		UGameplayStatics::PushSoundMixModifier(this, DeathSoundMixModifier);
	}
}

void AFPPCharacter::OnUnPossessedScreenEffects()
{
	if (HealthComponent)
	{
		if (ULightweightPostProcess* NearDeath = HealthComponent->GetPostProcessNearDeath())
		{
			NearDeath->BlendWeight = 0.0f;
		}
	}
	if (UHitEffectWidget* HitEffect = FPPCharacterScreenEffectsPrivate::HitEffectWidgetOf(UGlobalFunctionLibrary::GetMyHUDObject(this)))
	{
		HitEffect->SetVisibility(ESlateVisibility::Hidden);
		HitEffect->ShowBloodSplatter(0.0f);
	}
}

void AFPPCharacter::OnDamageReceived(const FDamageInfo& DamageInfo)
{
	// Only a shot or a blow flashes the screen; blasts and damage over time do not.
	if (DamageInfo.bPointDamage && HitEffectCurve && MonitorEffectCurve)
	{
		DamageEffectTime = 0.0f;
		bDamageEffectActive = true;
	}
}

void AFPPCharacter::CustomNearDeathExperienceEffect(float Seconds, bool bShowBlood)
{
	if (HealthComponent)
	{
		if (ULightweightPostProcess* NearDeath = HealthComponent->GetPostProcessNearDeath())
		{
			NearDeath->BlendWeight = 1.0f;
		}
	}
	bCustomNearDeathEffectEnabled = true;
	bCustomNearDeathRestoring = false;
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		if (Seconds > 0.0f)
		{
			Timers.SetTimer(CustomNearDeathTimerHandle, this, &AFPPCharacter::OnCustomNearDeathDelay, Seconds, false);
		}
		else
		{
			// A timer of no length never fires, which would keep the vignette up for good: the
			// fade starts at once instead.
			Timers.ClearTimer(CustomNearDeathTimerHandle);
			OnCustomNearDeathDelay();
		}
	}
	if (!bShowBlood)
	{
		return;
	}
	const AMyPlayerController* PlayerController = Cast<AMyPlayerController>(GetController());
	if (UHitEffectWidget* HitEffect = FPPCharacterScreenEffectsPrivate::HitEffectWidgetOf(PlayerController ? PlayerController->HUDObject.Get() : nullptr))
	{
		HitEffect->ShowBlood(Seconds);
	}
}

void AFPPCharacter::OnCustomNearDeathDelay()
{
	CustomNearDeathRestoreRemaining = CustomNearDeathRestoreTime;
	bCustomNearDeathRestoring = true;
}

AActor* AFPPCharacter::GetQualifiedChameleon() const
{
	AActor* Chameleon = ChameleonPostProcessActor.Get();
	return IsValid(Chameleon) && Chameleon->Implements<UPostProcessEffectInterface>() ? Chameleon : nullptr;
}

void AFPPCharacter::UpdateNearDeathEffect(float DeltaSeconds)
{
	using namespace FPPCharacterScreenEffectsPrivate;
	ULightweightPostProcess* NearDeath = HealthComponent ? HealthComponent->GetPostProcessNearDeath() : nullptr;
	if (!NearDeath)
	{
		return;
	}
	float Weight = NearDeath->BlendWeight;
	if (!bCustomNearDeathEffectEnabled)
	{
		const bool bNearDeath = HealthComponent->IsNearDeath();
		Weight = FMath::FInterpConstantTo(Weight, bNearDeath ? 1.0f : 0.0f, DeltaSeconds, bNearDeath ? NearDeathRiseSpeed : NearDeathFadeSpeed);
		NearDeath->BlendWeight = Weight;
		UHitEffectWidget* HitEffect = HitEffectWidgetOf(UGlobalFunctionLibrary::GetMyHUDObject(this));
		if (HitEffect && bShowBloodSplatterOnNearDeath)
		{
			HitEffect->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
			HitEffect->ShowBloodSplatter(Weight);
		}
	}
	else if (bCustomNearDeathRestoring)
	{
		CustomNearDeathRestoreRemaining -= DeltaSeconds;
		Weight = FMath::FInterpConstantTo(Weight, 0.0f, DeltaSeconds, NearDeathFadeSpeed);
		NearDeath->BlendWeight = Weight;
		if (CustomNearDeathRestoreRemaining <= 0.0f)
		{
			// The normal rule takes over from the weight the fade reached.
			bCustomNearDeathEffectEnabled = false;
			bCustomNearDeathRestoring = false;
		}
	}
	if (AudioComponentHeartBeats)
	{
		AudioComponentHeartBeats->SetVolumeMultiplier(Weight);
	}
}

void AFPPCharacter::HandleDamageEffects(float DeltaSeconds)
{
	if (bDamageEffectActive)
	{
		if (DamageEffectTime >= DamageEffectsLength)
		{
			bDamageEffectActive = false;
			return;
		}
		ULightweightPostProcess* HitEffect = HealthComponent ? HealthComponent->GetPostProcessHitEffect() : nullptr;
		if (HitEffect && HitEffectCurve)
		{
			HitEffect->BlendWeight = HitEffectCurve->GetFloatValue(DamageEffectTime);
		}
		AActor* Chameleon = GetQualifiedChameleon();
		if (Chameleon && MonitorEffectCurve)
		{
			IPostProcessEffectInterface::Execute_SetFloatParameterValue(Chameleon, MonitorHitEffectChameleonName, MonitorEffectCurve->GetFloatValue(DamageEffectTime));
		}
		DamageEffectTime += DeltaSeconds;
		return;
	}

	if (!HealthComponent)
	{
		return;
	}
	// Between hits the vignette and the monitor ease towards what the health asks for; with a
	// vignette curve this overrides the near-death rule of the step before.
	const float HealthFraction = HealthComponent->GetHealthPercentage();
	ULightweightPostProcess* NearDeath = HealthComponent->GetPostProcessNearDeath();
	if (NearDeathEffectCurve && !bCustomNearDeathEffectEnabled && NearDeath)
	{
		NearDeath->BlendWeight = FMath::FInterpConstantTo(NearDeath->BlendWeight, NearDeathEffectCurve->GetFloatValue(HealthFraction), DeltaSeconds,
			NearDeathEffectsInterpolationSpeed);
	}
	AActor* Chameleon = NearDeathMonitorEffectCurve ? GetQualifiedChameleon() : nullptr;
	if (Chameleon)
	{
		const float Current = IPostProcessEffectInterface::Execute_GetFloatParameterValue(Chameleon, MonitorHitEffectChameleonName);
		const float Target = NearDeathMonitorEffectCurve->GetFloatValue(HealthFraction);
		IPostProcessEffectInterface::Execute_SetFloatParameterValue(Chameleon, MonitorHitEffectChameleonName,
			FMath::FInterpConstantTo(Current, Target, DeltaSeconds, NearDeathEffectsInterpolationSpeed));
	}
}
