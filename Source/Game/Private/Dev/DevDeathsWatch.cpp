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
