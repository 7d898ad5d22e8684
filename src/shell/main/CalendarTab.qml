import Lumarix

TabPanel {
    Notice {
        objectName: "calendarEventsTabDefaultBlock"; icon: "common/cup"
        key: "SagewickTextDefaultBlock_CalendarEventsTab"
    }
    BetweenEventsBlock { objectName: "calendarEventsTabNotActiveBlock" }
    RunningEventBlock { objectName: "calendarEventsTabActiveBlock" }
}
