/*
 * Turns animation callbacks into lines of text in one program-wide log that tests read back by
 * prefix or by exact text. Notifies and notify states write their Tag, while the anim instance
 * binds its own montage delegates on initialization and writes the event, the montage name and how
 * it ended. Each entry carries the world time of the object that reported it. The log is not
 * cleared here, so a test must reset it before it compares entries.
 */
#include "MontageTestTypes.h"

#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"

namespace MontageTestLog
{
FString NameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("None"));
}

TArray<FMontageTestEntry>& Get()
{
	static TArray<FMontageTestEntry> Log;
	return Log;
}

void Add(const UObject* WorldContext, const FString& What)
{
	const UWorld* World = WorldContext ? WorldContext->GetWorld() : nullptr;
	// Without a world the time is -1, which is also what TimeOf returns for an entry it does not
	// find.
	Get().Add({What, World ? World->GetTimeSeconds() : -1.0});
}

TArray<FString> Filter(const TCHAR* Prefix)
{
	TArray<FString> Out;
	for (const FMontageTestEntry& Entry : Get())
	{
		if (Entry.What.StartsWith(Prefix))
		{
			Out.Add(Entry.What);
		}
	}
	return Out;
}

double TimeOf(const TCHAR* What)
{
	for (const FMontageTestEntry& Entry : Get())
	{
		// The whole text must match, and a repeated event gives the time of its first entry only.
		if (Entry.What == What)
		{
			return Entry.Time;
		}
	}
	return -1.0;
}
}

void UMontageTestNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	LastAnimation = Animation;
	LastTriggerTime = EventReference.GetNotify() ? EventReference.GetNotify()->GetTriggerTime() : -1.f;
	MontageTestLog::Add(MeshComp, Tag);
}

void UMontageTestJumpNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& /*EventReference*/)
{
	// Logged before the jump, so this entry precedes those the jump itself causes.
	MontageTestLog::Add(MeshComp, TEXT("Jump:") + TargetSection.ToString());
	if (UAnimInstance* Instance = MeshComp ? MeshComp->GetAnimInstance() : nullptr)
	{
		Instance->Montage_JumpToSection(TargetSection);
	}
}

void UMontageTestNotifyState::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference)
{
	// Restarted here, so the count covers the latest window only.
	Ticks = 0;
	LastAnimation = Animation;
	LastTriggerTime = EventReference.GetNotify() ? EventReference.GetNotify()->GetTriggerTime() : -1.f;
	// The duration becomes part of the text with two decimals: 0.8 gives "Window:Begin(0.80)", and
	// TimeOf needs exactly that.
	MontageTestLog::Add(MeshComp, Tag + FString::Printf(TEXT(":Begin(%.2f)"), TotalDuration));
}

void UMontageTestNotifyState::NotifyTick(USkeletalMeshComponent* /*MeshComp*/, UAnimSequenceBase* /*Animation*/, float /*FrameDeltaTime*/, const FAnimNotifyEventReference& /*EventReference*/)
{
	// Counted rather than logged, so the log does not depend on how many frames a window spans.
	++Ticks;
}

void UMontageTestNotifyState::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& /*EventReference*/)
{
	MontageTestLog::Add(MeshComp, Tag + TEXT(":End"));
}

void UMontageTestAnimInstance::NativeInitializeAnimation()
{
	// Dynamic delegates bind by function name, so the handlers have to stay UFUNCTIONs.
	OnMontageStarted.AddDynamic(this, &UMontageTestAnimInstance::HandleStarted);
	OnMontageBlendingOut.AddDynamic(this, &UMontageTestAnimInstance::HandleBlendingOut);
	OnMontageEnded.AddDynamic(this, &UMontageTestAnimInstance::HandleEnded);
}

void UMontageTestAnimInstance::NativeUpdateAnimation(float /*DeltaSeconds*/)
{
	// At 0 the curve is not added at all, rather than added with the value 0.
	if (CodeCurveValue != 0.f)
	{
		AddCurveValue(FName(TEXT("CodeCurve")), CodeCurveValue);
	}
}

void UMontageTestAnimInstance::HandleStarted(UAnimMontage* Montage)
{
	MontageTestLog::Add(this, TEXT("Started:") + MontageTestLog::NameOf(Montage));
}

void UMontageTestAnimInstance::HandleBlendingOut(UAnimMontage* Montage, bool bInterrupted)
{
	// The event kind comes first so that Filter can select by it, as in
	// "BlendingOut:AM_Swing:done".
	MontageTestLog::Add(this, FString::Printf(TEXT("BlendingOut:%s:%s"), *MontageTestLog::NameOf(Montage), bInterrupted ? TEXT("interrupted") : TEXT("done")));
}

void UMontageTestAnimInstance::HandleEnded(UAnimMontage* Montage, bool bInterrupted)
{
	MontageTestLog::Add(this, FString::Printf(TEXT("Ended:%s:%s"), *MontageTestLog::NameOf(Montage), bInterrupted ? TEXT("interrupted") : TEXT("done")));
}

// The part after AnimNotify_ must equal the notify's name in the content; otherwise the call finds
// no function and the entry is missing.
void UMontageTestAnimInstance::AnimNotify_Footstep()
{
	MontageTestLog::Add(this, TEXT("Footstep"));
}

void UMontageTestAnimInstance::AnimNotify_Early()
{
	MontageTestLog::Add(this, TEXT("Early"));
}

void UMontageTestAnimInstance::AnimNotify_Skipped()
{
	MontageTestLog::Add(this, TEXT("Skipped"));
}

void UMontageTestAnimInstance::AnimNotify_Late()
{
	MontageTestLog::Add(this, TEXT("Late"));
}
