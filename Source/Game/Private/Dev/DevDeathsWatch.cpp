/*
 * Passes each event of a victim's health and damage control on to the director with the watch
 * itself as argument, which tells the director whose event it is; once the director is gone,
 * events are dropped.
 */
#include "Dev/DevDeathsWatch.h"

#include "Dev/DevDeathsDirector.h"

void UDevDeathsWatch::OnStrategyBegin()
{
	if (ADevDeathsDirector* Owner = Director.Get())
	{
		Owner->ReportBegin(*this);
	}
}

void UDevDeathsWatch::OnStrategyFinished()
{
	if (ADevDeathsDirector* Owner = Director.Get())
	{
		Owner->ReportFinish(*this);
	}
}

void UDevDeathsWatch::OnCriticalState(EAICriticallyDamaged CriticallyDamaged)
{
	if (ADevDeathsDirector* Owner = Director.Get())
	{
		Owner->ReportCriticalState(*this, CriticallyDamaged);
	}
}

void UDevDeathsWatch::OnDeath(APawn* /*Pawn*/)
{
	if (ADevDeathsDirector* Owner = Director.Get())
	{
		Owner->ReportDeath(*this);
	}
}
