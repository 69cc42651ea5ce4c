# The layers in the order they stand on each other, lowest first, and which layers each one may
# include. The label layer is three rooms, each on the one before it. A layer's ui folder holds its
# windows; it may use its own layer, the ones below and src/ui.
set(etk_layers data rfid labels/layout labels/render labels/print engine erp spine stats station ui labels/ui
               spine/ui stats/ui check board app)

set(etk_labels_rooms labels/layout labels/render labels/print)
set(etk_uses_data "")
set(etk_uses_rfid data)
set(etk_uses_labels/layout data)
set(etk_uses_labels/render data labels/layout)
set(etk_uses_labels/print data labels/layout labels/render)
set(etk_uses_engine data rfid ${etk_labels_rooms})
set(etk_uses_erp data)
set(etk_uses_spine data ${etk_labels_rooms} erp)
set(etk_uses_stats data)
# The station's flows below its windows: headless, on the engine and everything the engine stands on.
set(etk_uses_station data rfid ${etk_labels_rooms} engine erp spine)
set(etk_uses_ui data)
set(etk_uses_labels/ui data ${etk_labels_rooms} ui)
set(etk_uses_spine/ui data ${etk_labels_rooms} erp spine ui)
set(etk_uses_stats/ui data stats ui)
# The console check is a front end beside the windows: it reads the station's configuration and asks
# each part the station needs whether it answers.
set(etk_uses_check data rfid ${etk_labels_rooms} erp station)
# The floor board is a program of its own beside the station: it reads, counts and asks the print system.
set(etk_uses_board data labels/print stats)
set(etk_uses_app data rfid ${etk_labels_rooms} engine erp spine stats station ui labels/ui spine/ui stats/ui
                 check)
