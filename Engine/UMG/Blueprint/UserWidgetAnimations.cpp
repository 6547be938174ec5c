// UUserWidget's animations: one sequence player per animation, ticked with the widget.

#include "Animation/UMGSequencePlayer.h"
#include "Animation/WidgetAnimation.h"
#include "Blueprint/UserWidget.h"

namespace UserWidgetAnimationsPrivate
{
// Calls the bindings gathered for one notice; the callbacks may change the widget's list, so
// they run from a copy.
void CallBindings(const TArray<FWidgetAnimationDynamicEvent>& Bindings)
{
	for (const FWidgetAnimationDynamicEvent& Binding : Bindings)
	{
		Binding.ExecuteIfBound();
	}
}
} // namespace UserWidgetAnimationsPrivate

UUMGSequencePlayer* UUserWidget::GetSequencePlayer(const UWidgetAnimation* InAnimation) const
{
	if (!InAnimation)
	{
		return nullptr;
	}
	for (UUMGSequencePlayer* Player : ActiveSequencePlayers)
	{
		if (Player && Player->GetAnimation() == InAnimation)
		{
			return Player;
		}
	}
	return nullptr;
}

UUMGSequencePlayer* UUserWidget::PlayAnimation(UWidgetAnimation* InAnimation, float StartAtTime, int32 NumLoopsToPlay, EUMGSequencePlayMode::Type PlayMode,
	float PlaybackSpeed, bool bRestoreState)
{
	if (!InAnimation)
	{
		return nullptr;
	}
	// A playing, paused or just finished animation keeps its player.
	UUMGSequencePlayer* Player = GetSequencePlayer(InAnimation);
	if (!Player)
	{
		Player = NewObject<UUMGSequencePlayer>(this, NAME_None, RF_Transient);
		Player->InitSequencePlayer(*InAnimation, *this);
		ActiveSequencePlayers.Add(Player);
	}
	Player->Play(StartAtTime, NumLoopsToPlay, PlayMode, PlaybackSpeed, bRestoreState);
	return Player;
}

UUMGSequencePlayer* UUserWidget::PlayAnimationTimeRange(UWidgetAnimation* InAnimation, float StartAtTime, float EndAtTime, int32 NumLoopsToPlay,
	EUMGSequencePlayMode::Type PlayMode, float PlaybackSpeed, bool bRestoreState)
{
	if (!InAnimation)
	{
		return nullptr;
	}
	UUMGSequencePlayer* Player = GetSequencePlayer(InAnimation);
	if (!Player)
	{
		Player = NewObject<UUMGSequencePlayer>(this, NAME_None, RF_Transient);
		Player->InitSequencePlayer(*InAnimation, *this);
		ActiveSequencePlayers.Add(Player);
	}
	Player->PlayTo(StartAtTime, EndAtTime, NumLoopsToPlay, PlayMode, PlaybackSpeed, bRestoreState);
	return Player;
}

UUMGSequencePlayer* UUserWidget::PlayAnimationForward(UWidgetAnimation* InAnimation, float PlaybackSpeed, bool bRestoreState)
{
	// A playing animation only turns round; a paused one goes on forward from where it is.
	if (UUMGSequencePlayer* Player = GetSequencePlayer(InAnimation))
	{
		if (Player->IsPlaying())
		{
			if (!Player->IsPlayingForward())
			{
				Player->Reverse();
			}
			return Player;
		}
		if (Player->IsPaused())
		{
			return PlayAnimation(InAnimation, Player->GetCurrentTime() - InAnimation->GetStartTime(), 1, EUMGSequencePlayMode::Forward, PlaybackSpeed,
				bRestoreState);
		}
	}
	return PlayAnimation(InAnimation, 0.0f, 1, EUMGSequencePlayMode::Forward, PlaybackSpeed, bRestoreState);
}

UUMGSequencePlayer* UUserWidget::PlayAnimationReverse(UWidgetAnimation* InAnimation, float PlaybackSpeed, bool bRestoreState)
{
	if (UUMGSequencePlayer* Player = GetSequencePlayer(InAnimation))
	{
		if (Player->IsPlaying())
		{
			if (Player->IsPlayingForward())
			{
				Player->Reverse();
			}
			return Player;
		}
		if (Player->IsPaused())
		{
			return PlayAnimation(InAnimation, InAnimation->GetEndTime() - Player->GetCurrentTime(), 1, EUMGSequencePlayMode::Reverse, PlaybackSpeed,
				bRestoreState);
		}
	}
	return PlayAnimation(InAnimation, 0.0f, 1, EUMGSequencePlayMode::Reverse, PlaybackSpeed, bRestoreState);
}

void UUserWidget::StopAnimation(const UWidgetAnimation* InAnimation)
{
	if (UUMGSequencePlayer* Player = GetSequencePlayer(InAnimation))
	{
		Player->Stop();
	}
}

void UUserWidget::StopAllAnimations()
{
	// Finished callbacks may start others: stop those that were there.
	const TArray<TObjectPtr<UUMGSequencePlayer>> Players = ActiveSequencePlayers;
	for (UUMGSequencePlayer* Player : Players)
	{
		if (Player)
		{
			Player->Stop();
		}
	}
}

float UUserWidget::PauseAnimation(const UWidgetAnimation* InAnimation)
{
	UUMGSequencePlayer* Player = GetSequencePlayer(InAnimation);
	if (!Player || Player->IsStopped())
	{
		return 0.0f;
	}
	Player->Pause();
	return Player->GetCurrentTime();
}

float UUserWidget::GetAnimationCurrentTime(const UWidgetAnimation* InAnimation) const
{
	const UUMGSequencePlayer* Player = GetSequencePlayer(InAnimation);
	return Player ? Player->GetCurrentTime() : 0.0f;
}

void UUserWidget::SetAnimationCurrentTime(const UWidgetAnimation* InAnimation, float InTime)
{
	if (UUMGSequencePlayer* Player = GetSequencePlayer(InAnimation))
	{
		Player->SetCurrentTime(InTime);
	}
}

bool UUserWidget::IsAnimationPlaying(const UWidgetAnimation* InAnimation) const
{
	const UUMGSequencePlayer* Player = GetSequencePlayer(InAnimation);
	return Player && Player->IsPlaying();
}

bool UUserWidget::IsAnyAnimationPlaying() const
{
	for (const UUMGSequencePlayer* Player : ActiveSequencePlayers)
	{
		if (Player && Player->IsPlaying())
		{
			return true;
		}
	}
	return false;
}

void UUserWidget::SetNumLoopsToPlay(const UWidgetAnimation* InAnimation, int32 NumLoopsToPlay)
{
	if (UUMGSequencePlayer* Player = GetSequencePlayer(InAnimation))
	{
		Player->SetNumLoopsToPlay(NumLoopsToPlay);
	}
}

void UUserWidget::SetPlaybackSpeed(const UWidgetAnimation* InAnimation, float PlaybackSpeed)
{
	if (UUMGSequencePlayer* Player = GetSequencePlayer(InAnimation))
	{
		Player->SetPlaybackSpeed(PlaybackSpeed);
	}
}

void UUserWidget::ReverseAnimation(const UWidgetAnimation* InAnimation)
{
	if (UUMGSequencePlayer* Player = GetSequencePlayer(InAnimation))
	{
		Player->Reverse();
	}
}

void UUserWidget::BindToAnimationStarted(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate)
{
	if (!Animation || !Delegate.IsBound())
	{
		return;
	}
	for (const FAnimationEventBinding& Binding : AnimationCallbacks)
	{
		if (!Binding.bFinished && Binding.Animation.Get() == Animation && Binding.Delegate == Delegate)
		{
			return;
		}
	}
	FAnimationEventBinding Binding;
	Binding.Animation = Animation;
	Binding.Delegate = Delegate;
	Binding.bFinished = false;
	AnimationCallbacks.Add(Binding);
}

void UUserWidget::BindToAnimationFinished(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate)
{
	if (!Animation || !Delegate.IsBound())
	{
		return;
	}
	for (const FAnimationEventBinding& Binding : AnimationCallbacks)
	{
		if (Binding.bFinished && Binding.Animation.Get() == Animation && Binding.Delegate == Delegate)
		{
			return;
		}
	}
	FAnimationEventBinding Binding;
	Binding.Animation = Animation;
	Binding.Delegate = Delegate;
	Binding.bFinished = true;
	AnimationCallbacks.Add(Binding);
}

void UUserWidget::UnbindFromAnimationStarted(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate)
{
	AnimationCallbacks.RemoveAll([Animation, &Delegate](const FAnimationEventBinding& Binding)
		{ return !Binding.bFinished && Binding.Animation.Get() == Animation && Binding.Delegate == Delegate; });
}

void UUserWidget::UnbindFromAnimationFinished(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate)
{
	AnimationCallbacks.RemoveAll([Animation, &Delegate](const FAnimationEventBinding& Binding)
		{ return Binding.bFinished && Binding.Animation.Get() == Animation && Binding.Delegate == Delegate; });
}

void UUserWidget::UnbindAllFromAnimationFinished(UWidgetAnimation* Animation)
{
	AnimationCallbacks.RemoveAll([Animation](const FAnimationEventBinding& Binding) { return Binding.bFinished && Binding.Animation.Get() == Animation; });
}

void UUserWidget::UnbindAllFromAnimationStarted(UWidgetAnimation* Animation)
{
	AnimationCallbacks.RemoveAll([Animation](const FAnimationEventBinding& Binding) { return !Binding.bFinished && Binding.Animation.Get() == Animation; });
}

void UUserWidget::TickActionsAndAnimation(float InDeltaTime)
{
	// Players finished by their tick (or stopped before it) leave once every one has ticked;
	// one played again from a callback stays.
	const TArray<TObjectPtr<UUMGSequencePlayer>> Players = ActiveSequencePlayers;
	for (UUMGSequencePlayer* Player : Players)
	{
		if (Player)
		{
			Player->Tick(InDeltaTime);
		}
	}
	ActiveSequencePlayers.RemoveAll([](const TObjectPtr<UUMGSequencePlayer>& Player) { return !Player || Player->IsStopped(); });
}

void UUserWidget::OnAnimationStarted_Internal(UUMGSequencePlayer* Player)
{
	UWidgetAnimation* Animation = Player ? Player->GetAnimation() : nullptr;
	if (!Animation)
	{
		return;
	}
	OnAnimationStarted(Animation);
	TArray<FWidgetAnimationDynamicEvent> Bindings;
	for (const FAnimationEventBinding& Binding : AnimationCallbacks)
	{
		if (!Binding.bFinished && Binding.Animation.Get() == Animation)
		{
			Bindings.Add(Binding.Delegate);
		}
	}
	UserWidgetAnimationsPrivate::CallBindings(Bindings);
	Animation->OnAnimationStarted.Broadcast();
}

void UUserWidget::OnAnimationFinished_Internal(UUMGSequencePlayer* Player)
{
	UWidgetAnimation* Animation = Player ? Player->GetAnimation() : nullptr;
	if (!Animation)
	{
		return;
	}
	OnAnimationFinished(Animation);
	TArray<FWidgetAnimationDynamicEvent> Bindings;
	for (const FAnimationEventBinding& Binding : AnimationCallbacks)
	{
		if (Binding.bFinished && Binding.Animation.Get() == Animation)
		{
			Bindings.Add(Binding.Delegate);
		}
	}
	UserWidgetAnimationsPrivate::CallBindings(Bindings);
	Animation->OnAnimationFinished.Broadcast();
}

void UUserWidget::OnAnimationStarted_Implementation(const UWidgetAnimation* /*Animation*/)
{
}

void UUserWidget::OnAnimationFinished_Implementation(const UWidgetAnimation* /*Animation*/)
{
}
