/*
 * Listens to one interactive component and writes a timed log line for what happens to it. Watch
 * stores the component weakly and binds the handlers; from then on the component's events drive
 * everything until the owner calls Report. AI tries are counted and not logged one by one.
 */
#include "Dev/DevInteractionWatch.h"

#include "Characters/AICharacter.h"
#include "Engine/World.h"
#include "Interaction/InteractiveComponent.h"
#include "Player/FPPCharacter.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevInteraction, Log, All);

namespace DevInteractionWatchPrivate
{
// Falls back to 0.0 when the component or its world is gone, so a late event still gets a line.
double Now(const UObject* Object)
{
	const UWorld* World = Object ? Object->GetWorld() : nullptr;
	return World ? World->GetTimeSeconds() : 0.0;
}
}

// Interactive must not be null. Call it once per watch: a second call would repoint Watched while
// events of the first component kept arriving here. The bindings do not keep this object alive, so
// its owner has to hold it.
void UDevInteractionWatch::Watch(UInteractiveComponent* Interactive)
{
	Watched = Interactive;
	Interactive->OnStartInteractionAttempt.AddUniqueDynamic(this, &UDevInteractionWatch::OnAttempt);
	Interactive->OnBreakInteractionAttempt.AddUniqueDynamic(this, &UDevInteractionWatch::OnBreak);
	Interactive->OnInteractFPPSuccess.AddUniqueDynamic(this, &UDevInteractionWatch::OnSuccess);
	Interactive->OnInteractFPPFailure.AddUniqueDynamic(this, &UDevInteractionWatch::OnFailure);
	Interactive->OnTryInteractAI.AddUniqueDynamic(this, &UDevInteractionWatch::OnAI);
}

FString UDevInteractionWatch::Name() const
{
	const UInteractiveComponent* Interactive = Watched.Get();
	return Interactive && Interactive->GetOwner() ? Interactive->GetOwner()->GetName() : TEXT("(gone)");
}

void UDevInteractionWatch::OnAttempt()
{
	UE_LOG(LogDevInteraction, Display, TEXT("%.2f s: attempt on %s"), DevInteractionWatchPrivate::Now(Watched.Get()), *Name());
}

void UDevInteractionWatch::OnBreak()
{
	UE_LOG(LogDevInteraction, Display, TEXT("%.2f s: attempt on %s broken off"), DevInteractionWatchPrivate::Now(Watched.Get()), *Name());
}

void UDevInteractionWatch::OnSuccess(AFPPCharacter* Character)
{
	UE_LOG(LogDevInteraction, Display, TEXT("%.2f s: %s used %s: success"), DevInteractionWatchPrivate::Now(Watched.Get()),
		Character ? *Character->GetName() : TEXT("nobody"), *Name());
}

void UDevInteractionWatch::OnFailure(AFPPCharacter* Character, EInteractionResult Result)
{
	UE_LOG(LogDevInteraction, Display, TEXT("%.2f s: %s used %s: %s"), DevInteractionWatchPrivate::Now(Watched.Get()),
		Character ? *Character->GetName() : TEXT("nobody"), *Name(), Result == EInteractionResult::IR_SKILL_CHECK_FAIL ? TEXT("skill check failed") : TEXT("success"));
}

void UDevInteractionWatch::OnAI(AAICharacter* Character)
{
	// The counter is tested before it goes up, so only the first try is logged: 120 tries give one
	// line here and the number 120 in Report.
	if (AITries++ == 0)
	{
		UE_LOG(LogDevInteraction, Display, TEXT("%.2f s: %s tries %s"), DevInteractionWatchPrivate::Now(Watched.Get()),
			Character ? *Character->GetName() : TEXT("a non-player pawn"), *Name());
	}
}

void UDevInteractionWatch::Report() const
{
	if (AITries > 0)
	{
		UE_LOG(LogDevInteraction, Display, TEXT("%s was tried by AI pawns %d times"), *Name(), AITries);
	}
}
