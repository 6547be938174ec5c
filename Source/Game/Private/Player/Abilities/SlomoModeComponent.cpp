/*
 * Runs bullet time as a small state machine in the tick: running, ramping out or idle, chosen by
 * bSlomoActive and then by whether SlomoBlendTime is still above zero. SetSlomoActive and an empty
 * gauge only flip the state and reset the screen effects; the following ticks move dilation, pitch
 * and effect weights along their curves. The gauge refills only in the idle state, after the ramp
 * out has ended. Screen effects exist from InitializeComponent to UninitializeComponent, and
 * BeginPlay must read the curve ranges before a ramp can advance.
 */
#include "Player/Abilities/SlomoModeComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "AbilitySystemComponent.h"
#include "AudioDevice.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/TimeDilationManager.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameplayEffectTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "Player/LightweightPostProcess.h"

USlomoModeComponent::USlomoModeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Without this flag the engine calls neither InitializeComponent nor UninitializeComponent, so
	// the screen effects would not be created.
	bWantsInitializeComponent = true;
}

void USlomoModeComponent::InitializeComponent()
{
	Super::InitializeComponent();
	const UWorld* World = GetWorld();
	// Class defaults and editor or preview worlds get no effects, so both pointers can stay null
	// and later uses check them.
	if (HasAnyFlags(RF_ClassDefaultObject) || !World || !World->IsGameWorld())
	{
		return;
	}
	auto Make = [this](TObjectPtr<ULightweightPostProcess>& PostProcess, const FLightweightPostProcessData& Data, const TCHAR* Name)
	{
		if (!PostProcess)
		{
			PostProcess = NewObject<ULightweightPostProcess>(this, Name);
			// The root set keeps the effect from garbage collection until UninitializeComponent
			// takes it out again.
			PostProcess->AddToRoot();
		}
		PostProcess->Apply(Data);
	};
	Make(PostProcessEnter, PostProcessEnterData, TEXT("PostProcessEnter"));
	Make(PostProcessExit, PostProcessExitData, TEXT("PostProcessExit"));
}

// Undoes InitializeComponent. A rooted effect would also keep this component alive, as its outer,
// so it must leave the root set here.
void USlomoModeComponent::UninitializeComponent()
{
	for (TObjectPtr<ULightweightPostProcess>* PostProcess : {&PostProcessEnter, &PostProcessExit})
	{
		if (*PostProcess)
		{
			(*PostProcess)->Remove();
			(*PostProcess)->RemoveFromRoot();
			*PostProcess = nullptr;
		}
	}
	Super::UninitializeComponent();
}

void USlomoModeComponent::BeginPlay()
{
	Super::BeginPlay();
	CurrentSlomoValue = SlomoMaxValue;
	// Taken before the delegate is bound, so that the focus bonus has an unraised maximum to work
	// from.
	BaseSlomoMaxValue = SlomoMaxValue;

	// The value ranges, not the time ranges: they bound the blend times.
	float Ignored = 0.f;
	if (SlomoBlendCurve)
	{
		SlomoBlendCurve->GetValueRange(SlomoCurveMinValue, SlomoCurveMaxValue);
	}
	if (PostProcessEnterBlendCurve)
	{
		PostProcessEnterBlendCurve->GetValueRange(Ignored, PostProcessEnterCurveMaxValue);
	}
	if (PostProcessExitBlendCurve)
	{
		PostProcessExitBlendCurve->GetValueRange(Ignored, PostProcessExitCurveMaxValue);
	}
	if (GlobalAudioPitchChangeBlendCurve)
	{
		GlobalAudioPitchChangeBlendCurve->GetValueRange(AudioPitchCurveMinValue, AudioPitchCurveMaxValue);
	}

	AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	UAbilitySystemComponent* Abilities = Character ? Character->GetAbilitySystemComponent() : nullptr;
	if (Abilities && UGlobalFunctionLibrary::GetAttributeSetBase(Character))
	{
		Abilities->GetGameplayAttributeValueChangeDelegate(UAttributeSetBase::GetSkillBonusFocusAttribute())
			.AddUObject(this, &USlomoModeComponent::OnFocusBonusChanged);
	}
}

// The new maximum comes from the base, so successive bonuses don't compound: a base of 100 and a
// bonus of 0.2 give 120. After a lowered maximum, the gauge may stay above it until the next
// start, drain or regain clamps it.
void USlomoModeComponent::OnFocusBonusChanged(const FOnAttributeChangeData& Data)
{
	// The gauge itself keeps its value.
	SlomoMaxValue = (1.f + Data.NewValue) * BaseSlomoMaxValue;
}

// Doesn't ask CanActivateSlomo; that is up to the caller. SlomoBlendTime is left alone, so a start
// during the ramp out goes on from the dilation reached.
void USlomoModeComponent::SetSlomoActive(bool bActive)
{
	if (bActive)
	{
		bSlomoActive = true;
		PostProcessBlendTime = 0.f;
		// The starting cost may empty the gauge: 25 less a cost of 30 is clamped to 0, and the
		// next tick then stops bullet time and reports depletion.
		CurrentSlomoValue = FMath::Clamp(CurrentSlomoValue - AmountValueToConsumeWhenActivated, 0.f, SlomoMaxValue);
		if (PostProcessExit)
		{
			PostProcessExit->BlendWeight = 0.f;
		}
	}
	else
	{
		StopRunning();
	}
}

// Leaves the slow-motion and pitch blend times as they are: a SlomoBlendTime above zero is what
// sends the next tick into the ramp out.
void USlomoModeComponent::StopRunning()
{
	bSlomoActive = false;
	PostProcessBlendTime = 0.f;
	if (PostProcessEnter)
	{
		PostProcessEnter->BlendWeight = 0.f;
	}
	CooldownSecondsLeft = CooldownSeconds;
}

bool USlomoModeComponent::CanActivateSlomo() const
{
	// Comparing the cooldown with exactly 0 works because the tick clamps it there. With a minimum
	// of 20, a gauge of exactly 20 is refused.
	if (!bSlomoEnabled || bSlomoActive || CooldownSecondsLeft != 0.f || !(CurrentSlomoValue > SlomoMinValueToActive))
	{
		return false;
	}
	return !UPawnFunctionLibrary::IsNoWeaponEnabled(UGlobalFunctionLibrary::GetFPPCharacter(this));
}

void USlomoModeComponent::RegainSlomoPercentage(float Fraction)
{
	CurrentSlomoValue = FMath::Clamp(CurrentSlomoValue + SlomoMaxValue * Fraction, 0.f, SlomoMaxValue);
}

void USlomoModeComponent::SetGlobalPitch(float Pitch) const
{
	if (FAudioDevice* Audio = FAudioDevice::GetForWorld(GetWorld()))
	{
		Audio->SetGlobalPitchModulation(Pitch);
	}
}

// The engine scales DeltaTime by the global dilation and the owner's own, so drain, cooldown and
// ramps run in slowed time. A gauge of 100 drained at 10 per second lasts 10 of those seconds,
// more by the clock.
void USlomoModeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	AActor* Owner = GetOwner();

	if (bSlomoActive)
	{
		SlomoBlendTime = FMath::Clamp(SlomoBlendTime + DeltaTime, 0.f, SlomoCurveMaxValue);
		if (SlomoBlendCurve)
		{
			// Held until the ramp down removes it.
			UGlobalFunctionLibrary::AddTimeDilation(this, ETimeDilationActions::ABILITY, SlomoBlendCurve->GetFloatValue(SlomoBlendTime), false, -1.f);
		}
		if (Owner)
		{
			// Multiplies with the global dilation: 0.2 globally and 5 here would let the owner
			// move at normal speed.
			Owner->CustomTimeDilation = CustomDilationTimeForOwner;
		}
		PostProcessBlendTime += DeltaTime;
		// Past the bound the last weight stays, holding the effect until StopRunning clears it.
		if (PostProcessBlendTime < PostProcessEnterCurveMaxValue && PostProcessEnter && PostProcessEnterBlendCurve)
		{
			PostProcessEnter->BlendWeight = PostProcessEnterBlendCurve->GetFloatValue(PostProcessBlendTime);
		}
		AudioPitchBlendTime = FMath::Clamp(AudioPitchBlendTime + DeltaTime, 0.f, AudioPitchCurveMaxValue);
		if (GlobalAudioPitchChangeBlendCurve)
		{
			SetGlobalPitch(GlobalAudioPitchChangeBlendCurve->GetFloatValue(AudioPitchBlendTime));
		}
		CurrentSlomoValue = FMath::Clamp(CurrentSlomoValue - DeltaTime * ConsumedPercentagePerSecond, 0.f, SlomoMaxValue);
		if (CurrentSlomoValue == 0.f)
		{
			// Stops before broadcasting, so that listeners find bullet time off and the cooldown
			// set.
			StopRunning();
			OnResourceDepletedDelegate.Broadcast();
		}
	}
	else if (SlomoBlendTime != 0.f)
	{
		// The cap is the curve's lowest value: with values from 0.2 to 1, a blend time of 1 drops
		// to 0.2 on the first tick and runs down from there.
		SlomoBlendTime = FMath::Clamp(SlomoBlendTime - DeltaTime, 0.f, SlomoCurveMinValue);
		if (SlomoBlendCurve)
		{
			UGlobalFunctionLibrary::AddTimeDilation(this, ETimeDilationActions::ABILITY, SlomoBlendCurve->GetFloatValue(SlomoBlendTime), false, -1.f);
		}
		if (Owner)
		{
			Owner->CustomTimeDilation = 1.0f;
		}
		PostProcessBlendTime += DeltaTime;
		if (PostProcessBlendTime < PostProcessExitCurveMaxValue && PostProcessExit && PostProcessExitBlendCurve)
		{
			PostProcessExit->BlendWeight = PostProcessExitBlendCurve->GetFloatValue(PostProcessBlendTime);
		}
		AudioPitchBlendTime = FMath::Clamp(AudioPitchBlendTime - DeltaTime, 0.f, AudioPitchCurveMinValue);
		if (GlobalAudioPitchChangeBlendCurve)
		{
			SetGlobalPitch(GlobalAudioPitchChangeBlendCurve->GetFloatValue(AudioPitchBlendTime));
		}
		if (SlomoBlendTime == 0.f)
		{
			// Reached once per ramp out, as the idle branch takes over at zero; it withdraws the
			// dilation requested above.
			UGlobalFunctionLibrary::ResetTimeDilation(this, ETimeDilationActions::ABILITY);
		}
	}
	else if (CurrentSlomoValue < SlomoMaxValue)
	{
		// At 0.25 a tick an empty gauge of 100 needs 400 idle ticks, whatever the frame rate.
		CurrentSlomoValue = FMath::Clamp(CurrentSlomoValue + SlomoRegainCostRate, 0.f, SlomoMaxValue);
		if (CurrentSlomoValue == SlomoMaxValue)
		{
			OnResourceFullDelegate.Broadcast();
		}
	}

	if (CooldownSecondsLeft != 0.f)
	{
		// Runs in every state, so the tick that empties the gauge already counts towards the
		// cooldown.
		CooldownSecondsLeft = FMath::Clamp(CooldownSecondsLeft - DeltaTime, 0.f, CooldownSeconds);
	}
	if (TickCallback)
	{
		// A copy: the callback may clear itself.
		const TFunction<void(float)> Callback = TickCallback;
		Callback(DeltaTime);
	}
}
